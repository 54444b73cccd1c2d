/*
 * Names the ad kinds and reset kinds, and makes fresh placements out of existing ones.
 */
#include "model/store/AdModel.h"

namespace Tovrik {

EnumTable<AdModel::EAdType> EnumNames(AdModel::EAdType)
{
    using enum AdModel::EAdType;
    static constexpr std::pair<AdModel::EAdType, std::string_view> NAMES[] = {
        {Industry, "Industry"}, {AdHoc, "AdHoc"}, {Capsule, "Capsule"}, {Comrade, "Comrade"}, {Tool, "Tool"}};
    return NAMES;
}

EnumTable<AdModel::EResetType> EnumNames(AdModel::EResetType)
{
    using enum AdModel::EResetType;
    static constexpr std::pair<AdModel::EResetType, std::string_view> NAMES[] = {
        {None, "None"}, {Hour, "Hour"}, {Daily, "Daily"}, {Now, "Now"}};
    return NAMES;
}

// Copies the configured fields one by one and leaves the reactive counters and the countdown at
// their defaults, so the views of one copy never show in another. A new configured field must be
// added here too, or clones silently lose it.
std::shared_ptr<AdModel> AdModel::ShallowClone() const
{
    auto clone = std::make_shared<AdModel>();
    clone->Id = Id;
    clone->AdType = AdType;
    clone->IconKey = IconKey;
    clone->Name = Name;
    clone->Description = Description;
    clone->ViewLimit = ViewLimit;
    clone->Rewards = Rewards;
    clone->ResetType = ResetType;
    clone->ResetValue = ResetValue;
    return clone;
}

} // namespace Tovrik
