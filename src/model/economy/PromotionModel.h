#pragma once

#include "core/EnumNames.h"
#include "core/MappedCollection.h"
#include "runtime/Time.h"

namespace Tovrik {

/// Where accepting a promotion leads.
enum class PromotionTargetLocation {
    None,
    Store,
    Career,
    Connect,
    LteHub,
    News,
    ResearchersGallery,
    Settings,
    TradeGallery
};
EnumTable<PromotionTargetLocation> EnumNames(PromotionTargetLocation);

/// A dated announcement, shown once after the welcome-back screen.
struct PromotionModel {
    /// Also the game flag that marks it as shown and, in lower case, the stem of its text keys.
    std::string Id;
    std::string SpriteId;
    std::string BannerTriColorTheme;
    std::string TitleColorTheme;
    std::string ActionButtonTriColorTheme;
    std::string FlameAnimatedColor;
    DateTime StartTime;
    DateTime EndTime;
    PromotionTargetLocation TargetLocation = PromotionTargetLocation::None;
    /// The four themes replace the modal's own colours.
    bool OverrideTheming = false;
};

class PromotionsCollection final : public MappedCollection<std::string, std::shared_ptr<PromotionModel>> {
public:
    PromotionsCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    std::string GetKey(const std::shared_ptr<PromotionModel>& promotion) const override
    {
        return promotion->Id;
    }
};

/// Shows the promotion that is due, if there is one.
struct SpawnPromotionCommand {};

} // namespace Tovrik
