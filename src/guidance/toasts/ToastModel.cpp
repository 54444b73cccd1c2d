#include "guidance/toasts/ToastModel.h"

#include "core/NumberFormat.h"
#include "model/BalanceModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/ResourceModel.h"
#include "model/events/Leaderboard.h"
#include "model/events/LiveEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

SimpleToastModel SimpleToastModel::ForMission(const MissionModel& mission, const BalanceModel& balance,
                                              const IconService& icons, Sound sound)
{
    const Rarity rarity = balance.IsEvergreen ? Rarity::Rare : Rarity::LteRare;
    const ConditionModel& goal = *mission.UnlockCondition;
    return {.TabColor = RarityUtils::GetTriColor(rarity),
            .TitleColor = RarityUtils::GetColor(rarity),
            .Icon = icons.GetIcon("medals"),
            .Title = Translate("mission.completed"),
            .Description = goal.ProgressDescription(NumberFormat::Convert(goal.Threshold, 999'999)),
            .SoundEffect = std::move(sound)};
}

SimpleToastModel SimpleToastModel::ForGenerator(const GeneratorModel& generator, const IconService& icons,
                                                Sound sound)
{
    return {.TabColor = TovrikColors::PrimaryResourceTriColor,
            .TitleColor = TovrikColors::Highlight,
            .Icon = icons.GetIcon(generator.ResourceType),
            .Title = TranslateFormat("something.unlocked", generator.ResourceType->Plural),
            .Description = generator.ResourceType->ShortDescription(),
            .SoundEffect = std::move(sound)};
}

SimpleToastModel SimpleToastModel::ForAirDrop(const AirDropEvent& drop, const BalanceModel& balance,
                                              const IconService& icons, Sound sound)
{
    const bool isScience = drop.ResourceId == balance.MiscBalance.SoftCurrencyId;
    return {.TabColor =
                isScience ? TovrikColors::SoftCurrencyTriColor : TovrikColors::PrimaryResourceTriColor,
            .TitleColor = isScience ? TovrikColors::SoftCurrency : TovrikColors::Highlight,
            .Icon = icons.GetIcon(drop.ResourceId),
            .Title = TranslateFormat("airdrop.toast.header", CurrencyString(drop.QuantityEarned),
                                     Resources::Get(drop.ResourceId)->Plural),
            .Description = Translate("airdrop.toast.subheader"),
            .SoundEffect = std::move(sound)};
}

SimpleToastModel SimpleToastModel::ForBracket(const BracketPlacementData& placement, const IconService& icons,
                                              Sound sound)
{
    const std::string bound = LeaderboardConstants::GetBracketValueTranslation(
        placement.BracketIndex, placement.IsPercentageBased, placement.BracketValue);
    return {.TabColor = TovrikColors::PrimaryResourceTriColor,
            .TitleColor = TovrikColors::Highlight,
            .Icon = icons.GetIcon("trophy"),
            .Title = TranslateFormat("leaderboard.toast.title", bound),
            .Description = Translate("leaderboard.toast.copy"),
            .SoundEffect = std::move(sound)};
}

SimpleToastModel SimpleToastModel::ForSavesStoredAgain(const IconService& icons, Sound sound)
{
    return {.TabColor = TovrikColors::SoftCurrencyTriColor,
            .TitleColor = TovrikColors::SoftCurrency,
            .Icon = icons.GetIcon("lighthouse"),
            .Title = Translate("storage.saved.title"),
            .Description = Translate("storage.saved.body"),
            .SoundEffect = std::move(sound)};
}

} // namespace Tovrik
