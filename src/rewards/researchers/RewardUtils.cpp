#include "rewards/researchers/RewardUtils.h"

#include "engine/TextCase.h"
#include "rewards/capsules/GachaService.h"
#include "runtime/Format.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/ResourceColorUtils.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik::RewardUtils {
namespace {

std::optional<Rarity> RarityOf(RewardType type, const std::string& rewardId)
{
    if (type == RewardType::Researcher || type == RewardType::ResearcherByRarity)
        for (const auto& [rarity, name] : EnumNames(Rarity{}))
            if (EqualsIgnoreCase(name, rewardId))
                return rarity;
    return std::nullopt;
}

bool IsGold(RewardType type, const std::string& rewardId)
{
    return type == RewardType::VirtualCurrency && rewardId == "GO";
}

bool IsScience(RewardType type, const std::string& rewardId)
{
    return type == RewardType::VirtualCurrency && rewardId == "SC";
}

std::string IconKey(const std::string& rewardId, RewardType type, const GachaService& gachaService)
{
    switch (type) {
    case RewardType::Gacha: {
        const std::string shown = gachaService.GetMimickedGachaId(rewardId);
        return Format(GachaConstants::GACHA_MEDIUM_ICON_ID_FORMATTING, shown.empty() ? rewardId : shown);
    }
    case RewardType::Resources:
    case RewardType::VirtualCurrency:
    case RewardType::ResearcherByRarity: return rewardId;
    case RewardType::Researcher: return RarityOf(type, rewardId) ? rewardId : "";
    default: throw std::invalid_argument(Format("Unhandled RewardType [{0}]", EnumName(type)));
    }
}

} // namespace

std::shared_ptr<Sprite> GetIconSpriteForReward(const std::string& rewardId, RewardType type,
                                               const GachaService& gachaService,
                                               const IconService& iconService)
{
    return iconService.GetIcon(std::string_view(IconKey(rewardId, type, gachaService)));
}

TriColorPtr GetRewardTriColor(RewardType type, const std::string& rewardId)
{
    if (const auto rarity = RarityOf(type, rewardId))
        return RarityUtils::GetTriColor(*rarity);
    if (type == RewardType::Resources)
        return ResourceColorUtils::GetTriColorForResourceId(rewardId);
    if (IsGold(type, rewardId))
        return TovrikColors::HardCurrencyTriColor;
    return IsScience(type, rewardId) ? TovrikColors::SoftCurrencyTriColor : TovrikColors::NeutralTriColor;
}

Color GetRewardColor(RewardType type, const std::string& rewardId)
{
    if (const auto rarity = RarityOf(type, rewardId))
        return RarityUtils::GetColor(*rarity);
    if (type == RewardType::Resources)
        return ResourceColorUtils::GetColorForResourceId(rewardId);
    if (IsGold(type, rewardId))
        return TovrikColors::HardCurrencyText;
    return IsScience(type, rewardId) ? TovrikColors::SoftCurrencyText : Color::White();
}

TextColorPtr GetRewardTextColor(RewardType type, const std::string& rewardId, bool coloredFace)
{
    if (const auto rarity = RarityOf(type, rewardId))
        return RarityUtils::GetTextColor(*rarity, coloredFace);
    if (type == RewardType::Resources)
        return ResourceColorUtils::GetThemedTextColorForResourceId(rewardId, coloredFace);
    if (type == RewardType::Gacha)
        return coloredFace ? TovrikColors::GreenTextColor : TovrikColors::GreenTextWhite;
    if (IsGold(type, rewardId))
        return coloredFace ? TovrikColors::HardCurrencyTextColor : TovrikColors::HardCurrencyTextWhite;
    if (IsScience(type, rewardId))
        return coloredFace ? TovrikColors::SoftCurrencyTextColor : TovrikColors::SoftCurrencyTextWhite;
    return TovrikColors::DefaultRootTextWhite;
}

} // namespace Tovrik::RewardUtils
