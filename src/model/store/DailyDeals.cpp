/*
 * Names the deal types and looks up how many cards of a rarity one rank's row deals.
 */
#include "model/store/DailyDeals.h"

namespace Tovrik {

EnumTable<DealType> EnumNames(DealType)
{
    static constexpr std::pair<DealType, std::string_view> NAMES[] = {{DealType::Researcher, "Researcher"}};
    return NAMES;
}

int CardStoreStackSizeModel::SizeForRarity(Rarity rarity) const
{
    switch (rarity) {
    case Rarity::Common: return Common;
    case Rarity::LteCommon: return LteCommon;
    case Rarity::Rare: return Rare;
    case Rarity::LteRare: return LteRare;
    case Rarity::Epic: return Epic;
    case Rarity::Supreme: return Supreme;
    // `None` ends here, as does a new rarity until it gets its own case.
    default: return 0;
    }
}

} // namespace Tovrik
