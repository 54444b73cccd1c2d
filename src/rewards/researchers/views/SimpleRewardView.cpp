/*
 * Fills an icon, an optional text and a caption from a reward. The three Wire overloads share the
 * helpers at the end: ShowPlainIcon and ShowTintedIcon switch between two image widgets, so that
 * one is on and the other off, and ShowValue writes and colours the text. The overload that takes
 * a description leaves the caption as it was. A template may lack the text widget, so it is tested
 * before it is written to.
 */
#include "rewards/researchers/views/SimpleRewardView.h"

#include "core/NumberFormat.h"
#include "engine/TextCase.h"
#include "model/BalanceModel.h"
#include "model/economy/ResourceModel.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/researchers/RewardUtils.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {
namespace {

// An unlisted type gives an empty text, which ShowValue still writes, so a reused view loses the
// value it showed before.
std::string ValueText(const RewardModel& reward)
{
    switch (reward.Reward) {
    case RewardType::Resources:
    case RewardType::VirtualCurrency: return CurrencyString(reward.Value);
    case RewardType::Gacha:
    case RewardType::Researcher:
    case RewardType::ResearcherByRarity: return TranslateFormat("small.x.value", reward.Value);
    default: return "";
    }
}

std::string ResourceName(const std::string& id)
{
    // The lookup may find nothing, and then the id alone builds the key: "gold" would ask for
    // "resource.gold.plural".
    const auto resource = Resources::TryGet(id);
    if (!resource)
        return Translate(Format("resource.{0}.plural", id));
    return resource->CurrencyCode == "TH" ? Translate(Format("store.bundleitem.{0}.name", id))
                                          : resource->Plural;
}

} // namespace

void SimpleRewardView::Wire(std::shared_ptr<Sprite> sprite, const RewardModel& reward, int unlockRank)
{
    ShowPlainIcon(std::move(sprite));
    ShowValue(reward, false);
    txt_UnlockRank->SetText(TranslateFormat("rank.long", unlockRank));
}

void SimpleRewardView::Wire(std::shared_ptr<Sprite> sprite, RewardType type, const std::string& rewardId,
                            const std::string& description)
{
    if (type == RewardType::Researcher)
        ShowTintedIcon(std::move(sprite), type, rewardId);
    else
        ShowPlainIcon(std::move(sprite));
    // Without the text widget the icon is already in place and nothing else is left to do.
    if (!txt_Description)
        return;
    txt_Description->SetText(description);
    // A resource of another game has no colour in this one.
    if (type != RewardType::Resources ||
        std::ranges::count(balanceModel->Resources, rewardId, &ResourceModel::Id) > 0)
        Paint(txt_Description, RewardUtils::GetRewardTextColor(type, rewardId));
}

void SimpleRewardView::Wire(std::shared_ptr<Sprite> sprite, const RewardModel& reward,
                            const std::string& researcherToken)
{
    ShowValue(reward, true);
    std::string name;
    switch (reward.Reward) {
    case RewardType::Researcher:
    case RewardType::ResearcherByRarity:
        ShowTintedIcon(std::move(sprite), reward.Reward, reward.RewardId);
        // With the token "card.{0}.name" and the id "Ada" this translates "card.ada.name".
        name = Translate(Format(researcherToken, ToLower(reward.RewardId)));
        break;
    case RewardType::Resources:
        ShowPlainIcon(std::move(sprite));
        name = ResourceName(reward.RewardId);
        break;
    case RewardType::Gacha: {
        ShowPlainIcon(std::move(sprite));
        // An empty answer means that no other id stands in, so the reward's own id names the
        // gacha.
        const std::string shown = gachaService->GetMimickedGachaId(reward.RewardId);
        name = Translate(Format("gacha.{0}.name", shown.empty() ? reward.RewardId : shown));
        break;
    }
    // For the remaining types, VirtualCurrency among them, both images go off and `name` stays
    // empty, which clears the caption below.
    default: img_Icon->SetActive(false); img_TintableIcon->SetActive(false);
    }
    txt_UnlockRank->SetText(name);
}

void SimpleRewardView::ShowPlainIcon(std::shared_ptr<Sprite> sprite)
{
    img_TintableIcon->SetActive(false);
    img_Icon->SetActive(true);
    img_Icon->SetSprite(std::move(sprite));
}

void SimpleRewardView::ShowTintedIcon(std::shared_ptr<Sprite> sprite, RewardType type,
                                      const std::string& rewardId)
{
    img_Icon->SetActive(false);
    img_TintableIcon->SetActive(true);
    img_TintableIcon->SetSprite(std::move(sprite));
    // The colour may be null, so it is tested before it is dereferenced.
    if (const TriColorPtr color = RewardUtils::GetRewardTriColor(type, rewardId))
        Paint(img_TintableIcon, std::make_shared<ThemedTriColor>(ForIcon(*color)));
}

void SimpleRewardView::ShowValue(const RewardModel& reward, bool coloredFace)
{
    if (!txt_Description)
        return;
    txt_Description->SetText(ValueText(reward));
    Paint(txt_Description, RewardUtils::GetRewardTextColor(reward.Reward, reward.RewardId, coloredFace));
}

} // namespace Tovrik
