/*
 * Builds the common fields afresh on each `Read`, from the live model, the balance, the store
 * services and the account. A read is all or nothing: if one value throws, the caller gets no
 * list, and the service's `CommonProperties` falls back on its last one. `PlayerSegments` is not
 * looked up here but written from outside, so it must be set before the first read that should
 * carry it.
 */
#include "analytics/publisher/MarvexCommonFields.h"

#include "analytics/AnalyticsHelpers.h"
#include "data/config/IAbTestingService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticNames.h"
#include "model/store/DailyDeals.h"
#include "model/store/OfferModel.h"
#include "platform/Platforms.h"
#include "platform/account/IPlatformAccount.h"
#include "store/catalogue/SegmentService.h"
#include "store/offers/IStoreOfferService.h"

#include <charconv>

namespace Tovrik {
namespace {

/// The schema takes the version as a number, so 2.0 is sent as "2".
double CurrentDataVersion()
{
    const std::string text = Helper::GetMajorMinorVersion();
    double version = 0;
    // `from_chars` ignores the locale, so the decimal point is a dot on any device. It fails on
    // empty text or text that does not begin with a number, but stops quietly at the first
    // character that does not fit: "2.1b" gives 2.1. The exception leaves through `Read`.
    if (std::from_chars(text.data(), text.data() + text.size(), version).ec != std::errc())
        throw std::invalid_argument("The data version [" + text + "] is not a number.");
    return version;
}

} // namespace

MarvexCommonFields::MarvexCommonFields(std::shared_ptr<GameModel> model,
                                       std::shared_ptr<BalanceModel> balance,
                                       std::shared_ptr<UniverseModel> universe,
                                       std::shared_ptr<IStoreOfferService> offers,
                                       std::shared_ptr<IAbTestingService> abTests,
                                       std::shared_ptr<SegmentService> segments,
                                       std::shared_ptr<IPlatformAccount> account)
    : model(std::move(model)), balance(std::move(balance)), universe(std::move(universe)),
      offers(std::move(offers)), abTests(std::move(abTests)), segments(std::move(segments)),
      account(std::move(account))
{}

AnalyticsFields MarvexCommonFields::Read() const
{
    // Null when there is no login result; the id below is then sent as an empty value rather than
    // failing the whole read.
    const auto login = account->LastLoginResult();
    // Null when there is no progress to report, which turns into level 0 below.
    const auto eventProgress = RunningEventProgress(*universe);
    // `player_level` comes from the universe's evergreen game, even when `model` is another one,
    // whereas `game_event_type` and the balances belong to `model`. The store segment goes out
    // under two names, `current_store_segment` and `segment_id`, and both must keep the same
    // source. `filter_type` and `legacy_user` are constants that hold their place in the schema.
    return {
        {"hard_currency_balance", HardBalance(*model)},
        {"soft_currency_balance", SoftBalance(*model, balance->MiscBalance.SoftCurrencyId)},
        {"soft_currency_comrade_balance", SoftBalance(*model, balance->MiscBalance.PrimaryResourceId)},
        {"filter_type", {}},
        {"server_version", ToText(CurrentDataVersion())},
        {"first_server_version", ToText(StatisticValue(*model, StatisticNames::FIRST_PLAY_DATA_VERSION))},
        {"legacy_user", false},
        {"player_segments", PlayerSegments},
        {"player_level", universe->EvergreenGameModel->Rank.Value()->Rank},
        {"lte_level", eventProgress ? eventProgress->Rank : 0},
        {"playfab_id", login ? AnalyticsValue(login->PlayFabId) : AnalyticsValue()},
        {"game_event_type", model->LteId},
        {"experiments_active", GetActiveExperiments()},
        {"current_store_segment", segments->CurrentSegment.Value()},
        {"ab_testing_groups", abTests->ListAbTestGroups()},
        {"active_bundles", CommaList(offers->CurrentOffers(), &OfferModel::ItemId)},
        {"active_daily_deals", CommaList(*model->DailyDealsCollection, &DealModel::Id)},
        {"segment_id", segments->CurrentSegment.Value()},
        {"time_played_seconds", StatisticValue(*model, StatisticNames::UNIVERSE_TIME_PLAYED_ACTIVE)},
        {"ad_id_status", model->AdTrackingStatus},
    };
}

// Activity is checked at the time of the read, so the list can differ from one event to the next.
// With A and C active and B not, the ids of A and C remain, in the order of the collection.
std::string MarvexCommonFields::GetActiveExperiments() const
{
    std::vector<std::string> ids;
    for (const auto& experiment : *model->ExperimentCollection)
        if (experiment->Active.Value())
            ids.push_back(experiment->Id);
    return CommaList(ids);
}

} // namespace Tovrik
