/*
 * Names the kinds of offer and builds an offer from its stored parts.
 */
#include "model/store/OfferModel.h"

namespace Tovrik {

EnumTable<EOfferType> EnumNames(EOfferType)
{
    using enum EOfferType;
    static constexpr std::pair<EOfferType, std::string_view> NAMES[] = {
        {Permanent, "Permanent"}, {RankUp, "RankUp"}, {Weekday, "Weekday"}, {Weekend, "Weekend"}};
    return NAMES;
}

// `timeRemaining` is taken as given, not worked out from `expiry`, so the caller must pass a
// matching pair. `DisplayName` stays empty.
OfferModel::OfferModel(std::string itemId, DateTime expiry, EOfferType offerType, double timeRemaining,
                       int rankOffered, bool hasViewedTakeover)
    : ItemId(std::move(itemId)), Expiry(expiry), HasViewedTakeover(hasViewedTakeover), OfferType(offerType),
      TimeRemaining(timeRemaining), RankOffered(rankOffered)
{}

} // namespace Tovrik
