/*
 * Turns raw bytes into a SaveBuffer through checks that each rely on the one before: size and
 * identifier, then the FlatBuffers structure, then the range of the stored values. Open runs them
 * in that order and gives nothing at the first failure. The default constructor skips them,
 * because it builds its own bytes. Either way the bytes end up in one shared block that lives as
 * long as any copy of the buffer.
 */
#include "data/save/SaveBuffer.h"

#include "data/save/SaveTables.h"
#include "model/events/SupremePass.h"
#include "model/social/DeepLinkCampaign.h"
#include "model/store/OfferModel.h"
#include "runtime/Time.h"

#include <algorithm>

namespace Tovrik {
namespace {

// A FlatBuffer begins with the offset of its root table, and the identifier comes right after it.
constexpr std::size_t IDENTIFIER_OFFSET = sizeof(flatbuffers::uoffset_t);

// Only values that the game can never write are refused here. Amounts are not: an infinite one is better
// loaded than lost with the rest of the save.

template <class... Ticks>
bool AreTimes(Ticks... ticks)
{
    // Both ends are allowed, and one bad value among the arguments fails the whole call.
    return ((ticks >= 0 && ticks <= DateTime::MAX_TICKS) && ...);
}

bool IsUnixTime(std::int64_t seconds)
{
    // Dates before 1970 are negative in Unix time, so the lower bound is the earliest DateTime and
    // not 0.
    return seconds >= DateTime::MinValue().ToUnixSeconds() && seconds <= DateTime::MaxValue().ToUnixSeconds();
}

// Expects an enumeration that counts up from 0 without gaps. With a last member of 3, the values 0
// to 3 pass, and -1 and 4 fail.
template <class Value, class Enum>
bool IsUpTo(Value value, Enum last)
{
    return static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(last);
}

/// The highest member is the highest bit, and all below it are members too.
template <class Flags>
bool AreFlags(Flags value)
{
    // If the highest member is 4, the limit is 8: 7, which is all three bits, passes and 8 does
    // not.
    return static_cast<int>(value) < 2 * static_cast<int>(Flags::MAX);
}

bool IsOfferType(int type)
{
    return IsUpTo(type, EOfferType::Weekend);
}

// Stops at the first entry that fails. A list without entries passes.
template <class Entry, class Check>
bool All(const flatbuffers::Vector<flatbuffers::Offset<Entry>>* entries, Check check)
{
    return std::ranges::all_of(Saves::Each(entries), check);
}

bool IsProgressInRange(const Saves::SaveGameModel& save)
{
    // Only the lower end of the rank can be checked here. The upper end depends on the balance,
    // which is not known until the save is applied.
    return save.rank() >= 1 && IsUpTo(save.gender(), Saves::Gender::MAX) &&
           All(save.industries(), [](auto industry) { return AreFlags(industry->unlocked()); }) &&
           All(save.generators(),
               [](auto generator) {
                   return AreFlags(generator->unlocked()) &&
                          IsUpTo(generator->state(), Saves::GeneratorState::MAX);
               }) &&
           All(save.missions(), [](auto mission) { return AreFlags(mission->state()); });
}

bool IsStoreInRange(const Saves::SaveGameModel& save)
{
    // Serves the store offers and the reset data alike, since both have an expiry and an offer
    // type.
    const auto isTimedOffer = [](auto offer) {
        return AreTimes(offer->expiry()) && IsOfferType(offer->offer_type());
    };
    const auto isDeal = [](auto deal) { return IsUpTo(deal->type(), Saves::DealType::MAX); };
    const auto* deals = save.daily_deals();
    // A save without daily deals passes, and the null test comes first so that their fields are
    // not read.
    return All(save.store_offers(), isTimedOffer) && All(save.offer_reset_data(), isTimedOffer) &&
           All(save.offer_pool_indices(), [](auto pool) { return IsOfferType(pool->offer_type()); }) &&
           All(save.store_promos(), [](auto promo) { return AreTimes(promo->expiry()); }) &&
           (!deals || (AreTimes(deals->expiry()) && All(deals->deals(), isDeal)));
}

/// These fields are wider than what may be written to them: loading more would fail every later save.
bool IsTrackInRange(const Saves::SpecOpsRewardTrackSaveData& track)
{
    // The five values share one upper limit, so comparing the largest is enough: 65,535 passes and
    // 65,536 fails. The season is held to -32,768 to 32,767.
    return std::max({track.segment_index(), track.tier_index(), track.max_tier_reward_count(),
                     track.next_free_claimable_reward_tier_index(),
                     track.next_premium_claimable_reward_tier_index()}) <= UINT16_MAX &&
           std::in_range<std::int16_t>(track.current_season());
}

// The three tables are optional, and one that is absent counts as in range.
bool AreEventsInRange(const Saves::SaveGameModel& save)
{
    const auto* track = save.spec_ops_reward_track_save_data();
    const auto* drops = save.air_drop_service_progress();
    const auto* campaign = save.deep_link_campaign_status();
    return (!drops || AreTimes(drops->next_ad_reset_data(), drops->next_claim_count_reset_data(),
                               drops->next_air_drop_date())) &&
           (!track || IsTrackInRange(*track)) &&
           (!campaign || IsUpTo(campaign->status(), CampaignStatus::Complete)) &&
           All(save.spec_ops_type_weights(),
               [](auto weight) { return IsUpTo(weight->id(), Saves::SpecOpsType::MAX); });
}

bool IsInRange(const Saves::SaveGameModel& save)
{
    return AreTimes(save.save_time(), save.previous_load_time(), save.viewed_news_time(),
                    save.special_offer_badge_reset_time()) &&
           IsProgressInRange(save) && IsStoreInRange(save) && AreEventsInRange(save);
}

// Open picks this overload or the one above by the type of the root. Of the typed statistics only
// the dates are checked, as the other kinds have no range to keep to.
bool IsInRange(const Saves::SharedSaveGameModel& save)
{
    const auto isPurchase = [](auto purchase) { return AreTimes(purchase->purchase_date()); };
    const auto* pass = save.supreme_pass();
    const auto* season = save.player_season();
    const auto* statistics = save.statistic_value_container();
    return AreTimes(save.save_time(), save.last_referral_offer_time()) &&
           IsUpTo(save.shared_gender(), Saves::Gender::MAX) && All(save.purchase_history(), isPurchase) &&
           All(save.purchase_history_archive(), isPurchase) &&
           (!pass || IsUpTo(pass->state(), ESupremePassPurchaseState::Active)) &&
           (!season || AreTimes(season->end_date())) &&
           (!statistics || All(statistics->dates(), [](auto date) { return IsUnixTime(date->value()); }));
}

template <class Root>
SaveBytes EmptySave()
{
    // The 64 bytes are only a starting size, and the builder grows when it needs more. The table
    // gets no fields, so reading one gives its default.
    flatbuffers::FlatBufferBuilder builder(64);
    builder.Finish(typename Root::Builder(builder).Finish(), Saves::SaveGameModelIdentifier());
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

} // namespace

bool HasSaveIdentifier(std::string_view bytes)
{
    // The size test has to come first, because substr throws when the offset lies past the end.
    // Exactly four bytes get through it, but leave an empty rest that does not match.
    return bytes.size() >= IDENTIFIER_OFFSET &&
           bytes.substr(IDENTIFIER_OFFSET).starts_with(Saves::SaveGameModelIdentifier());
}

template <class Root>
SaveBuffer<Root>::SaveBuffer() : SaveBuffer(EmptySave<Root>())
{}

// Expects bytes that Open has checked or EmptySave has built, and does not look at them again.
template <class Root>
SaveBuffer<Root>::SaveBuffer(SaveBytes verified)
{
    // The bytes move to their final place before the root is looked up, because the root points
    // into them. The shared_ptr made below points at the root but owns the bytes, so a copy of it
    // keeps them alive.
    const auto bytes = std::make_shared<const SaveBytes>(std::move(verified));
    root = std::shared_ptr<const Root>(bytes, flatbuffers::GetRoot<Root>(bytes->data()));
}

template <class Root>
std::optional<SaveBuffer<Root>> SaveBuffer<Root>::Open(SaveBytes bytes)
{
    if (bytes.size() > MAX_SAVE_SIZE || !HasSaveIdentifier(bytes))
        return std::nullopt;
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // This must precede IsInRange, which follows offsets inside the buffer and may do so only once
    // they are known to stay within it.
    if (!verifier.VerifyBuffer<Root>())
        return std::nullopt;
    SaveBuffer save(std::move(bytes));
    return IsInRange(*save) ? std::optional(std::move(save)) : std::nullopt;
}

// The members are defined in this source file, so another kind of root needs a line here, and an
// IsInRange overload of its own, before other sources can link to it.
template class SaveBuffer<Saves::SaveGameModel>;
template class SaveBuffer<Saves::SharedSaveGameModel>;

} // namespace Tovrik
