#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/RewardModel.h"
#include "runtime/ReactiveProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

/// A rewarded-ad placement: what a view grants, how many count, and the views since the last reset.
/// Each game model has its own copies of the balance's placements.
struct AdModel {
    enum class EAdType { Industry, AdHoc, Capsule, Comrade, Tool };
    /// How long after the first view the counts reset: `ResetValue` hours, a day, or (otherwise) at once.
    enum class EResetType { None, Hour, Daily, Now };

    /// A base-36 numeral, because saves keep it as a number.
    std::string Id;
    EAdType AdType = EAdType::Industry;
    std::string IconKey;
    std::string Name;
    std::string Description;
    int ViewLimit = 0;
    std::vector<RewardModel> Rewards;
    EResetType ResetType = EResetType::None;
    double ResetValue = 0;

    /// Seconds until the counts reset; 0 when no countdown runs.
    ReactiveProperty<double> TimeRemaining;
    ReactiveProperty<int> CurrentViews;
    /// Like `CurrentViews`, but never above `ViewLimit`.
    ReactiveProperty<int> ViewsToLimit;

    /// The same placement with no views.
    std::shared_ptr<AdModel> ShallowClone() const;
};
EnumTable<AdModel::EAdType> EnumNames(AdModel::EAdType);
EnumTable<AdModel::EResetType> EnumNames(AdModel::EResetType);

/// Placements by id. The balance's collection ignores case; the game model's matches exactly.
class AdCollection final : public MappedCollection<std::string, std::shared_ptr<AdModel>> {
public:
    explicit AdCollection(KeyComparison comparison = KeyComparison::IgnoreCase) : MappedCollection(comparison)
    {}

    std::string GetKey(const value_type& ad) const override { return ad->Id; }
};

} // namespace Tovrik
