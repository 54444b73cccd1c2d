/*
 * Splits an expected card count: 2.25 gives 2 certain cards and chance 0.25.
 */
#include "model/rewards/CardDropRates.h"

#include "runtime/Rounding.h"

namespace Tovrik {

CardDropRate CardDropRate::FromExpectation(float cards)
{
    const int whole = Saturate<int>(cards);
    return {whole, cards - static_cast<float>(whole)};
}

} // namespace Tovrik
