/*
 * Registers the named statistics of a game and feeds them from resources, timers and broadcast
 * events. Init must run first, because Stat looks names up and the feeds expect to find them; it
 * also starts the earnings feed, while StartService starts the others. Most feeds are
 * subscriptions held in `feeds`, each keeping a pointer to the StatisticModel it adds to, so
 * replacing the statistic objects afterwards would leave the feeds writing to the old ones.
 * Purchases are not observed but reported through RecordPurchase.
 */
#include "progression/statistics/StatisticService.h"

#include "core/TimerService.h"
#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "model/GameModel.h"
#include "model/ads/AdEvents.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "model/social/SocialEvents.h"
#include "platform/Platforms.h"
#include "platform/ads/AdsUtilities.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

#include <charconv>

namespace Tovrik {
namespace {

using namespace StatisticNames;

// Registered with the shared flag off, so they belong to a single game; those in SHARED have it
// on. A name used through Stat must be in one of these lists or be registered by Init from a
// resource or generator id.
constexpr const char* PER_GAME[] = {TIME_PLAYED_TOTAL,       TIME_PLAYED_ACTIVE, SESSIONS,
                                    CONSECUTIVE_DAYS,        GOLD_PURCHASED,     SCIENCE_PURCHASED,
                                    FIRST_PLAY_DATA_VERSION, MISSIONS_UNLOCKED,  MISSIONS_CLAIMED,
                                    PROPAGANDA_STARTED,      PROPAGANDA_FAILED,  PROPAGANDA_SUCCESS,
                                    LAST_PRESTIGE_DATE,      CURRENT_RANK,       RANK_MISSIONS_UNLOCKED,
                                    RANK_MISSIONS_CLAIMED};
constexpr const char* SHARED[] = {UNIVERSE_TIME_PLAYED_ACTIVE,
                                  BUNDLES_PURCHASED,
                                  REAL_MONEY_SPENT,
                                  LAST_SPEND_DATE,
                                  LTES_PLAYED,
                                  REFERRALS_CREATED};

template <class Event>
Observable<Event> Events()
{
    return MessageBroker::Default()->Receive<Event>();
}

// Statistics hold doubles, so a date is kept as its tick count. Integers above 2^53 are rounded to
// the nearest double, so compare such dates with a tolerance and not for equality.
double AsStatistic(DateTime time)
{
    return static_cast<double>(time.Ticks());
}

bool IsSuccess(const AdFinishEvent& ad)
{
    return AdsUtilities::IsSuccess(ad.ShowResult);
}

} // namespace

StatisticService::StatisticService(std::shared_ptr<GameModel> gameModel,
                                   std::shared_ptr<TimerService> timerService)
    : gameModel(std::move(gameModel)), timerService(std::move(timerService))
{}

void StatisticService::Init()
{
    StatisticMap& stats = *gameModel->Stats;
    for (const char* name : PER_GAME)
        stats.GetOrAdd(name, false);
    for (const char* name : SHARED)
        stats.GetOrAdd(name, true);
    // These names are patterns, filled in with an id, so every resource and generator gets its own
    // pair. TrackEarnings and TrackProduction must format them in the same way to find the
    // entries.
    for (const auto& [resource, onHand] : *gameModel->Resources)
        for (const char* name : {RESOURCE_EARNED, RESOURCE_GENERATED})
            stats.GetOrAdd(Format(name, resource->Id), false);
    for (const auto& generator : *gameModel->GeneratorCollection)
        for (const char* name : {GENERATOR_YIELD, GENERATOR_COMPLETIONS})
            stats.GetOrAdd(Format(name, generator->Id), false);

    // Older saves kept this count with the game.
    Stat(BUNDLES_PURCHASED)->IsSavedInSharedData = true;
    // The date of the last purchase alone, so that the days since it can be counted. Set at every start,
    // it would never be more than a session old. A player who has never paid keeps the earliest date.
    TrackEarnings();
}

void StatisticService::StartService()
{
    TrackTime();
    Stat(SESSIONS)->Add(1);
    TrackProduction();
    RecordFirstVersion();
    TrackAds();
    TrackCareer();
    Count(Events<RewardedReferralGeneratedEvent>(), REFERRALS_CREATED);
}

void StatisticService::RecordPurchase(const PurchaseSummary& purchase)
{
    // A currency counts if the item is of that currency's class or is a mixed bundle. A bundle
    // with 500 \"GO\" and 20 \"SC\" raises both statistics, whereas a \"VirtualCurrencyGold\" item
    // raises the gold one alone, whatever else it holds.
    const auto addBundled = [&](const char* name, const char* itemClass, const char* currency) {
        const auto amount = purchase.BundledCurrencies.find(currency);
        const bool counts = purchase.ItemClass == itemClass || purchase.ItemClass == "VirtualCurrencyBundle";
        if (counts && amount != purchase.BundledCurrencies.end())
            Stat(name)->Add(amount->second);
    };
    addBundled(GOLD_PURCHASED, "VirtualCurrencyGold", "GO");
    addBundled(SCIENCE_PURCHASED, "VirtualCurrencyScience", "SC");

    // Independent of the above: an item paid for in another currency still adds the gold or
    // science it holds, but leaves the money statistics and the spend date alone.
    if (purchase.CurrencyCode == "RM") {
        Stat(BUNDLES_PURCHASED)->Add(1);
        Stat(REAL_MONEY_SPENT)->Add(purchase.RealMoneyPrice);
        Stat(LAST_SPEND_DATE)->Set(AsStatistic(Clock::UtcNow()));
    }
}

void StatisticService::TrackEarnings()
{
    for (const auto& [resource, onHand] : *gameModel->Resources) {
        // Counts rises and ignores spending: 100 to 150 adds 50, then 150 to 120 adds nothing, and
        // a return to 150 adds 30. The first value that Pairwise sees serves as a baseline and is
        // not itself counted.
        const auto addRise = [earned =
                                  Stat(Format(RESOURCE_EARNED, resource->Id))](const Change<double>& amount) {
            if (amount.Current > amount.Previous)
                earned->Add(amount.Current - amount.Previous);
        };
        onHand->Pairwise().Subscribe(addRise).AddTo(feeds);
    }
}

void StatisticService::TrackTime()
{
    // The sources deliver increments, not running totals, so spans of 0.5 s and 0.25 s add 0.75.
    // The statistics are in seconds.
    const auto sum = [this](const Observable<TimeSpan>& spans, const char* name) {
        spans.Subscribe([total = Stat(name)](TimeSpan span) { total->Add(span.TotalSeconds()); })
            .AddTo(feeds);
    };
    sum(timerService->GetTimer(TimerService::Timer::Standard), TIME_PLAYED_TOTAL);
    sum(timerService->GetTimer(TimerService::Timer::Standard), TIME_PLAYED_ACTIVE);
    sum(Scheduler::EveryFrame(), UNIVERSE_TIME_PLAYED_ACTIVE);
}

void StatisticService::TrackProduction()
{
    // Looked up once, since a fast generator completes on every frame.
    struct Totals {
        std::shared_ptr<StatisticModel> Generated, Yield, Completions;
    };
    std::map<std::shared_ptr<GeneratorModel>, Totals> byGenerator;
    for (const auto& generator : *gameModel->GeneratorCollection) {
        // GetOrAdd rather than Stat, since a generator's resource need not be among those that
        // Init went through. Generators that make the same resource share its total.
        byGenerator[generator] = {
            gameModel->Stats->GetOrAdd(Format(RESOURCE_GENERATED, generator->Generate.Resource->Id), false),
            Stat(Format(GENERATOR_YIELD, generator->Id)), Stat(Format(GENERATOR_COMPLETIONS, generator->Id))};
    }
    Events<GeneratorCompleteEvent>()
        .Subscribe([byGenerator = std::move(byGenerator)](const GeneratorCompleteEvent& cycle) {
            // Throws for a generator that was not in the collection when the map was built, so the
            // collection has to be complete before StartService. A cycle yielding 30 adds 30 to
            // both yields and 1 to the completions.
            const Totals& totals = byGenerator.at(cycle.Generator);
            totals.Generated->Add(cycle.TotalYield);
            totals.Yield->Add(cycle.TotalYield);
            totals.Completions->Add(1);
        })
        .AddTo(feeds);
}

void StatisticService::TrackAds()
{
    const auto isRewarded = [](const auto& ad) { return ad.Type == AdType::RewardedVideo; };
    // Each finished rewarded ad lands in exactly one of failed and success. One that starts
    // without a finish event shows up in the started count alone, so the three need not add up.
    const auto finished = Events<AdFinishEvent>().Where(isRewarded);
    Count(Events<AdStartEvent>().Where(isRewarded), PROPAGANDA_STARTED);
    Count(finished.Where([](const AdFinishEvent& ad) { return !IsSuccess(ad); }), PROPAGANDA_FAILED);
    Count(finished.Where(IsSuccess), PROPAGANDA_SUCCESS);
}

void StatisticService::TrackCareer()
{
    // The same events feed two pairs of counters. RankProgressViewModel measures the RANK_ pair
    // against the need of a single rank.
    Count(Events<MissionUnlockedEvent>(), MISSIONS_UNLOCKED);
    Count(Events<MissionClaimedEvent>(), MISSIONS_CLAIMED);
    Count(Events<MissionUnlockedEvent>(), RANK_MISSIONS_UNLOCKED);
    Count(Events<MissionClaimedEvent>(), RANK_MISSIONS_CLAIMED);

    // Takes the time from the load time plus the timer's real ticks, unlike the purchase date,
    // which reads the clock directly.
    const auto recordDate = [this] {
        Stat(LAST_PRESTIGE_DATE)
            ->Set(AsStatistic(gameModel->LoadTime + TimeSpan::FromTicks(timerService->RealTicks())));
    };
    Events<PrestigeEvent>().Subscribe(recordDate).AddTo(feeds);
    gameModel->Rank
        .Subscribe([this](const std::shared_ptr<RankModel>& rank) { Stat(CURRENT_RANK)->Set(rank->Rank); })
        .AddTo(feeds);

    // An event counts as played once the player has left its first rank behind.
    if (gameModel->BalanceType != BalanceType::Evergreen && gameModel->Rank.Value()->Rank <= 1) {
        // The rank check above is made once, at the start. A player who loads at rank 1 and moves
        // to 2 adds one, and the step to 3 adds nothing; one who loads at rank 2 or later is not
        // watched, so restarting does not count the event again.
        const auto isSecond = [](const PrestigeEvent& up) { return up.NewRank && up.NewRank->Rank == 2; };
        Count(Events<PrestigeEvent>().Where(isSecond), LTES_PLAYED);
    }
}

void StatisticService::RecordFirstVersion()
{
    // A positive value means an earlier session has recorded the version, and it is never
    // overwritten.
    if (Stat(FIRST_PLAY_DATA_VERSION)->Value() > 0)
        return;
    const std::string version = Helper::GetMajorMinorVersion();
    double number = 0;
    // The whole text has to be consumed. \"4.2\" is stored as 4.2, but \"4.2.1\" stops at the
    // second dot and is logged instead; the statistic then stays as it was, and the next start
    // tries again.
    if (const auto read = std::from_chars(version.data(), version.data() + version.size(), number);
        read.ec == std::errc() && read.ptr == version.data() + version.size())
        Stat(FIRST_PLAY_DATA_VERSION)->Set(number);
    else
        QelLogger::GetLogger<StatisticService>().Exception(
            std::invalid_argument(Format("The version [{0}] is not a number.", version)));
}

template <class Event>
void StatisticService::Count(const Observable<Event>& events, const char* name)
{
    // Looks the statistic up once, when subscribing, and ignores the content of the event. The
    // capture copies the shared pointer, although Stat returns a reference.
    events.Subscribe([count = Stat(name)] { count->Add(1); }).AddTo(feeds);
}

const std::shared_ptr<StatisticModel>& StatisticService::Stat(const std::string& name) const
{
    return gameModel->Stats->At(name);
}

} // namespace Tovrik
