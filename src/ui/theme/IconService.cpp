/*
 * Finds a sprite for a name, resource, reward or mission by reducing each to a name and looking it
 * up in one table. The table is filled from packaged data at construction and can be extended by
 * MergeData, while an optional atlas replaces pictures at look-up time. Whatever cannot be
 * resolved ends at the default sprite, which the constructor insists on.
 */
#include "ui/theme/IconService.h"

#include "core/logging/QelLogger.h"
#include "engine/Injected.h"
#include "engine/PackagedResources.h"
#include "engine/TextCase.h"
#include "engine/widgets/Image.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/ResourceModel.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/rewards/RewardModel.h"

namespace Tovrik {
namespace {

constexpr const char* ICON_DATA_PATH = "Data/Misc/IconData";

QelLogger& Logger()
{
    return QelLogger::GetLogger<IconService>();
}

} // namespace

IconService::IconService(std::shared_ptr<GameModel> gameModel) : gameModel(std::move(gameModel))
{
    Logger().Debug("Initializing...");
    // Absent data is passed over here, but the check for the default sprite below then throws.
    if (const auto packaged = PackagedResources::Load<IconData>(ICON_DATA_PATH))
        MergeData(*packaged);
    // Taken once, before an atlas can be set. Later merges and atlases do not change this
    // fallback, though asking for "unknown" by name does see them.
    defaultSprite = FindIcon("unknown");
    if (!defaultSprite)
        throw KeyNotFoundError(Format("There is no icon [unknown] in [{0}].", ICON_DATA_PATH));
    Logger().Debug("Initialization complete.");
}

std::shared_ptr<Sprite> IconService::FindIcon(std::string_view name) const
{
    const auto found = icons.find(ToLower(name));
    if (found == icons.end())
        return nullptr;
    // The atlas is asked for the name of the picture, not of the icon: if icon "gold" holds a
    // sprite named "coin", the atlas is searched for "coin". Table entries must not be null, since
    // the sprite is dereferenced here.
    const auto redrawn =
        assetBundleIconAtlas ? assetBundleIconAtlas->GetSprite(found->second->Name()) : nullptr;
    return redrawn ? redrawn : found->second;
}

std::shared_ptr<Sprite> IconService::GetIcon(std::string_view name) const
{
    if (auto icon = FindIcon(name))
        return icon;
    if (!name.empty())
        Logger().Warning(MISSING_ICON_WARNING, name);
    return defaultSprite;
}

std::shared_ptr<Sprite> IconService::GetIcon(const std::shared_ptr<ResourceModel>& resource) const
{
    // No resource means the default sprite without a warning.
    return resource ? GetIcon(resource->Id) : defaultSprite;
}

std::shared_ptr<Sprite> IconService::GetIcon(const RewardModel& reward) const
{
    // A gacha's id is only part of its icon name: "7" becomes "ga-7-medium". Other rewards use
    // their id as it stands.
    return GetIcon(reward.Reward == RewardType::Gacha ? Format("ga-{0}-medium", reward.RewardId)
                                                      : reward.RewardId);
}

std::shared_ptr<Sprite> IconService::GetIcon(const MissionModel& mission) const
{
    if (!mission.UnlockCondition)
        return defaultSprite;
    const ConditionModel& condition = *mission.UnlockCondition;
    switch (condition.ConditionType) {
    // These three conditions concern a resource, so they show that resource's icon.
    case EConditionType::ResourceQuantity:
    case EConditionType::ResourcesEarnedSinceSubscription:
    case EConditionType::ResourcesSpentSinceSubscription: return GetIcon(condition.ResourceModel());
    case EConditionType::IndustryUnlocked:
        // An industry is shown by the first resource in its list, which therefore must not be
        // empty.
        return GetIcon(gameModel->Industries->Get(condition.ConditionId)->Resources.at(0));
    case EConditionType::ResearchersUpgradedSinceSubscription: return GetIcon(RESEARCHERS_UPGRADED_ICON);
    case EConditionType::TradesSinceSubscription: return GetIcon(TRADES_COMPLETED_ICON);
    case EConditionType::ResearcherCardsEarnedSinceSubscription: return GetIcon(CARDS_COLLECTED_ICON);
    // Kinds of condition without a picture of their own get the default, unwarned.
    default: return defaultSprite;
    }
}

void IconService::MergeData(const IconData& data)
{
    for (const auto& [name, sprite] : data.Icons)
        icons[name] = sprite;
}

void IconService::MergeData(const std::vector<std::shared_ptr<IconData>>& tables)
{
    // Order matters: for a name found in several tables, the last one wins.
    for (const auto& table : tables)
        MergeData(*table);
}

void IconService::SetAssetBundleIconAtlas(std::shared_ptr<const SpriteAtlas> atlas)
{
    // The table keeps its own sprites, so passing null brings them back. Sprites already handed
    // out do not change.
    assetBundleIconAtlas = std::move(atlas);
}

void IconSwap::OnCreated()
{
    // With no name set, the image keeps the template's picture. The look-up happens once, so an
    // icon merged later does not show here.
    if (!icon->empty())
        Require<Image>()->SetSprite(Injected<IconService>(this)->GetIcon(*icon));
}

} // namespace Tovrik
