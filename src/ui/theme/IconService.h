#pragma once

#include "engine/Component.h"
#include "ui/theme/ThemeAssets.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tovrik {

class GameModel;
struct MissionModel;
struct ResourceModel;
struct RewardModel;

/// Turns ids into pictures, from the packaged icon table and what the theme adds to it. Every look-up
/// has an answer: where there is no icon, the one called "unknown".
class IconService {
public:
    static constexpr const char* RESEARCHERS_UPGRADED_ICON = "mission-upgrade";
    static constexpr const char* TRADES_COMPLETED_ICON = "mission-trade";
    static constexpr const char* CARDS_COLLECTED_ICON = "mission-collect";
    static constexpr const char* MISSING_ICON_WARNING = "Missing icon: [{0}]";

    explicit IconService(std::shared_ptr<GameModel> gameModel);

    /// In any letter case. An unknown name is warned of; an empty one is not.
    std::shared_ptr<Sprite> GetIcon(std::string_view name) const;
    std::shared_ptr<Sprite> GetIcon(const std::shared_ptr<ResourceModel>& resource) const;
    std::shared_ptr<Sprite> GetIcon(const RewardModel& reward) const;
    std::shared_ptr<Sprite> GetIcon(const MissionModel& mission) const;
    /// Null, and no warning, for an unknown name.
    std::shared_ptr<Sprite> FindIcon(std::string_view name) const;

    /// Later entries replace earlier ones of the same name.
    void MergeData(const IconData& data);
    void MergeData(const std::vector<std::shared_ptr<IconData>>& tables);
    /// A picture of the atlas stands in for every icon whose picture has its name.
    void SetAssetBundleIconAtlas(std::shared_ptr<const SpriteAtlas> atlas);

private:
    std::shared_ptr<GameModel> gameModel;
    SpriteTable icons;
    std::shared_ptr<Sprite> defaultSprite;
    std::shared_ptr<const SpriteAtlas> assetBundleIconAtlas;
};

/// Shows the icon that the template names in the image of its object.
class IconSwap final : public Component {
    void OnCreated() override;

    Setting<std::string> icon{this, "icon"};
};

} // namespace Tovrik
