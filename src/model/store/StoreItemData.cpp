/*
 * Names the catalogue classes and keeps an item's short and full ids in step.
 */
#include "model/store/StoreItemData.h"

namespace Tovrik {

EnumTable<ItemClass::EnumVal> EnumNames(ItemClass::EnumVal)
{
    using enum ItemClass::EnumVal;
    // The unqualified names are enumerators, while those behind `ItemClass::` are the string
    // constants of the same name.
    static constexpr std::pair<ItemClass::EnumVal, std::string_view> NAMES[] = {
        {None, "None"},
        {Experiment, ItemClass::Experiment},
        {Multiplier, ItemClass::Multiplier},
        {VirtualCurrencyGold, ItemClass::VirtualCurrencyGold},
        {VirtualCurrencyScience, ItemClass::VirtualCurrencyScience},
        {VirtualCurrencyBundle, ItemClass::VirtualCurrencyBundle},
        {Gacha, ItemClass::Gacha},
        {Legacy, ItemClass::Legacy},
        {SupremePass, ItemClass::SupremePass},
        {Promotion, ItemClass::Promotion}};
    return NAMES;
}

void StoreItemData::SetInternalId(std::string id)
{
    internalId = std::move(id);
    // Built from the member, because `id` has already been moved from.
    ItemId = GetPrefix() + internalId;
}

} // namespace Tovrik
