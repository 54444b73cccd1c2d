/*
 * Names the store window's sections; each text must match its header's id, or the two no longer
 * correspond.
 */
#include "model/store/StoreCommands.h"

namespace Tovrik {

EnumTable<TargetHeaders> EnumNames(TargetHeaders)
{
    using enum TargetHeaders;
    static constexpr std::pair<TargetHeaders, std::string_view> NAMES[] = {
        {None, "None"}, {Featured, "Featured"}, {Capsules, "Capsules"},
        {Gold, "Gold"}, {Science, "Science"},   {TimeHacks, "TimeHacks"}};
    return NAMES;
}

} // namespace Tovrik
