/*
 * Pairs each rarity with its text; the unnamed parameter only selects this overload by type, so
 * its value is ignored.
 */
#include "model/rewards/Rarity.h"

namespace Tovrik {

EnumTable<Rarity> EnumNames(Rarity)
{
    using enum Rarity;
    static constexpr std::pair<Rarity, std::string_view> NAMES[] = {
        {None, "None"},   {Common, "Common"},   {Rare, "Rare"},           {Epic, "Epic"},
        {Event, "Event"}, {Supreme, "Supreme"}, {LteCommon, "LteCommon"}, {LteRare, "LteRare"}};
    return NAMES;
}

} // namespace Tovrik
