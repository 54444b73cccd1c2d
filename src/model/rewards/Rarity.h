#pragma once

#include "core/EnumNames.h"

namespace Tovrik {

/// How rare a researcher card is. The last two are the cards of event games.
enum class Rarity { None, Common, Rare, Epic, Event, Supreme, LteCommon, LteRare };
EnumTable<Rarity> EnumNames(Rarity);

} // namespace Tovrik
