/*
 * Plays the game unattended over a span of game days, recording when ranks are reached and
 * gathering errors and broken amounts. Play alternates visits and absences: Start builds a game
 * and waits for it to load, Sit calls Act once per glance, and Leave quits and moves the next
 * start time on. Act works mainly through services, view models and command handlers, and taps the
 * screen for planes and celebrations. The game and its probe last from Start to Leave, while
 * tallies and complaints stay with the player. Since a reboot can come in between, Act, Record and
 * InspectAmounts first ask IsGameLoaded.
 */
#include "sim/Player.h"

#include "core/ReplayBroker.h"
#include "core/logging/QelLogger.h"
#include "data/PreferenceKeys.h"
#include "data/loading/SceneRootLoading.h"
#include "data/save/ISaveService.h"
#include "economy/GeneratorObjectiveViewModel.h"
#include "economy/GeneratorViewModel.h"
#include "economy/IndustryViewModel.h"
#include "engine/Clock.h"
#include "engine/EngineLog.h"
#include "engine/Preferences.h"
#include "events/ILteStateService.h"
#include "events/airdrops/AirDropService.h"
#include "events/gifts/DailyGiftsService.h"
#include "events/specops/ISpecOpsService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/events/DailyGifts.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/events/SpecOpsModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/RankCommands.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "model/rewards/ResearcherCommands.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardCommands.h"
#include "progression/missions/ActiveMissionService.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/researchers/ResearcherService.h"
#include "store/boosts/PropagandaViewModel.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace Tovrik {
namespace {

// Bounds the waits in Start, EnterVoyage and Leave: after 4500 frames they throw instead of
// stepping for ever.
constexpr int PATIENCE_FRAMES = 90 * 50;
/// Of a generator's owned count: a smaller purchase is not worth the crew.
constexpr double WORTHWHILE_SHARE = 0.02;
/// Of the generator below: the rest keeps feeding the chain.
constexpr double SPENDABLE_SHARE_OF_GENERATORS = 0.6;
constexpr const char* CREW_ID = "comrade";

// Asks the current container at each call, because a reboot replaces it and a service kept from
// before would belong to the old game.
template <class T>
std::shared_ptr<T> Resolve()
{
    return Scenes::CurrentContainer().Resolve<T>();
}

template <class Command>
void Send(const Command& command)
{
    Resolve<ICommandHandler<Command>>()->Handle(command);
}

bool IsGameLoaded()
{
    const std::string scene = SceneRootLoading::GAME_SCENE_PATH;
    // The order matters: the save service is asked for only once the game's scene is the sole one
    // loaded and has roots, as there may be no container to ask before that.
    return Scenes::Loaded() == std::vector{scene} && !Scenes::Roots(scene).empty() &&
           !Resolve<ISaveService>()->IsRebooting();
}

// Both flags are tested, so a state that carries Unlocked and Locked together counts as locked.
bool IsUnlocked(const GeneratorModel& generator)
{
    return HasFlag(generator.Unlocked.Value(), UnlockState::Unlocked) &&
           !HasFlag(generator.Unlocked.Value(), UnlockState::Locked);
}

} // namespace

// Needs a launch with SteppedFrom set; value() throws otherwise. The start is kept apart because
// Leave overwrites SteppedFrom, while voyages, the end of play and the recorded times are measured
// from the first one.
Player::Player(LaunchOptions launch, Habits habits) : options(std::move(launch)), habits(habits)
{
    firstStart = options.Engine.SteppedFrom.value();
    // Both subscriptions are made once and kept in `listening`, not with a game, so errors are
    // gathered across visits, including those raised while a game starts or quits.
    EngineLog::Messages()
        .Where([](const EngineLogMessage& message) { return message.Kind == EngineLogKind::Error; })
        .Subscribe([this](const EngineLogMessage& message) { complaints.push_back(message.Text); })
        .AddTo(listening);
    QelLogger::LogPublished()
        .Where([](const LogEntry& entry) { return entry.LogLevel >= LogLevel::Error; })
        .Subscribe([this](const LogEntry& entry) { complaints.push_back(entry.ToString()); })
        .AddTo(listening);
}

Player::~Player()
{
    // The probe works on the engine of the game, so it goes first, here as in Leave.
    probe.reset();
    game.reset();
}

// Visits are planned from the end of the first sitting. With 4 visits a day the gap is 6 hours, so
// in one day they fall 6, 12 and 18 hours after that sitting; the fourth would come after `end`,
// which counts from the first start, and is not made. `stop` is asked after each sitting, the
// first included. For a player of voyages, play also ends once the voyage entered is over.
void Player::Play(double days, const std::function<bool(const Player&)>& stop)
{
    Start();
    Sit(habits.FirstSittingSeconds);
    const TimeSpan gap = TimeSpan::FromSeconds(24.0 * 3600 / habits.VisitsPerDay);
    DateTime nextVisit = Clock::UtcNow();
    const DateTime end = firstStart + TimeSpan::FromSeconds(days * 24 * 3600);
    while (!stop(*this) && !(habits.PlaysVoyages && !voyageId.empty() && Clock::UtcNow() >= voyageEnd)) {
        // Counted from the planned time and not from the clock, so the length of a sitting
        // shortens the next absence instead of pushing later visits back: after 10 minutes of a
        // 6-hour gap, 5 hours 50 minutes are left.
        nextVisit = nextVisit + gap;
        if (nextVisit > end)
            break;
        Leave(nextVisit - Clock::UtcNow());
        ++visit;
        Start();
        Sit(habits.VisitSeconds);
    }
    // However the loop ends, a game is still running here and has to be quit.
    Leave({});
}

void Player::Start()
{
    // The inner emplace builds the game first, since the probe needs its engine.
    probe.emplace(game.emplace(options).Engine());
    probe->WaitsForRequests = true;
    // Set before the first step, so that the game finds the policy accepted when its frames begin.
    Preferences::SetString(PreferenceKeys::PRIVACY_POLICY_ACCEPTED, "accepted");
    // Every frame, since a reboot makes the broker forget.
    bypass = Application::Updated().Subscribe([] { ReplayBroker::Default()->Publish(BypassFTUEEvent{}); });
    for (int frame = 0; !IsGameLoaded(); ++frame) {
        if (frame == PATIENCE_FRAMES)
            throw std::runtime_error("the game has not loaded");
        probe->Step();
    }
    // Comes before Record, so that the rank noted at the start of a visit is that of the game
    // which is then played.
    if (habits.PlaysVoyages)
        EnterVoyage();
    Record();
    InspectAmounts("at the start of visit " + std::to_string(visit));
}

// Switches to the running voyage if there is one to measure, and otherwise leaves the game as it
// is. The rank needed for voyages is checked only in the evergreen game; a player who is already
// on a voyage is past that.
void Player::EnterVoyage()
{
    const auto& model = *Resolve<GameModel>();
    if (model.BalanceType == BalanceType::Evergreen &&
        model.Rank.Value()->Rank < Resolve<BalanceModel>()->MiscBalance.LteRankUnlock)
        return;
    const std::shared_ptr<LteModel> voyage = Resolve<ILteStateService>()->MonitoredLte().Value();
    const DateTime now = Clock::UtcNow();
    // One that began before the player did is not a fair measure.
    if (!voyage || voyage->IsEvergreen || voyage->StartTime < firstStart || now < voyage->StartTime ||
        now >= voyage->EndTime)
        return;
    // Coming back to the same voyage keeps its ranks; only a new one clears them, so voyageRanks
    // describes the last voyage entered.
    if (voyageId != voyage->Id) {
        voyageId = voyage->Id;
        voyageEnd = voyage->EndTime;
        voyageRanks.clear();
        voyageLastRank = 0;
    }
    Send(SetLteCommand{voyage, true, true});
    // Both conditions are needed: the old game may still count as loaded just after the command,
    // and the new model may be in place before the reboot is through.
    for (int frame = 0; UniverseModel::Instance()->ActiveGameModel->LteId != voyage->Id || !IsGameLoaded();
         ++frame) {
        if (frame == PATIENCE_FRAMES)
            throw std::runtime_error("the voyage has not loaded");
        probe->Step();
    }
    voyageRankCount = 0;
    // Takes the highest rank number, whatever the order of the collection.
    for (const auto& rank : *Resolve<RankCollection>())
        voyageRankCount = std::max(voyageRankCount, rank->Rank);
}

// Quits and steps until the game agrees, so that it can finish its own work before it is
// destroyed. The absence is not played: the next game simply starts with its clock set later by
// `away`.
void Player::Leave(TimeSpan away)
{
    Application::Quit();
    for (int frame = 0; !Application::HasQuit(); ++frame) {
        if (frame == PATIENCE_FRAMES)
            throw std::runtime_error("the game would not quit");
        probe->Step();
    }
    // Read after the quit, so the frames that it took come before the absence and are not part of
    // it.
    options.Engine.SteppedFrom = Clock::UtcNow() + away;
    bypass.Dispose();
    probe.reset();
    game.reset();
}

// Sits in whole glances, rounding up: 10 seconds with glances of 4 make three glances and 12
// seconds. `played` goes up by a glance even if the game was rebooting and Act did nothing.
void Player::Sit(double seconds)
{
    const TimeSpan glance = TimeSpan::FromSeconds(habits.GlanceSeconds);
    // Time in the game is a real number of seconds, and a glance a positive one.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double sat = 0; sat < seconds; sat += habits.GlanceSeconds) {
        Act();
        probe->Advance(glance, glance);
        played += habits.GlanceSeconds;
        // Follows the addition to `played`, so a rank reached in this glance is dated to its end.
        Record();
    }
    InspectAmounts("after visit " + std::to_string(visit));
    if (habits.Traces)
        Trace();
}

// One look at the game. Claims come before spending, so that what they grant at once can already
// pay for the unlocks, trades and purchases further down.
void Player::Act()
{
    if (!IsGameLoaded())
        return;
    // Screens that cover the game are looked at about once a second.
    if (++glances % std::max(1, static_cast<int>(std::lround(1 / habits.GlanceSeconds))) == 0) {
        // With glances of 0.25 seconds this happens at every fourth; with glances of 5 seconds, 1
        // / 5 rounds to 0 and the lower bound of 1 makes it every glance.
        SeeCelebrationsOut();
        CatchPlanes();
    }
    ClaimObjectives();
    WatchRadio();
    ClaimGifts();
    ClaimOperations();
    OpenFreeCapsules();
    ClaimMissions();
    RankUpIfReady();
    LevelResearchers();
    UnlockIndustries();
    Trade();
    // BuyGenerators stands first so that it still runs after firstPurchase is set; the negative
    // value means that nothing has been bought yet.
    if (BuyGenerators() && firstPurchase < 0)
        firstPurchase = played;
    // Manual generators run while the player taps them.
    auto& model = *Resolve<GameModel>();
    for (const auto& generator : *model.GeneratorCollection)
        if (IsUnlocked(*generator) && generator->GeneratorType == GeneratorModel::Type::Manual &&
            generator->CurrentState.Value() == GeneratorState::Idle && generator->QtyOwned().Value() > 0)
            generator->CurrentState.Set(GeneratorState::Running);
}

// Goes through each open industry from its highest tier down, so the higher generators have first
// call on crew and on the generators below them. For a price of 10 and 1000 of the lower generator
// on hand, 600 may be spent, which buys 60. That is done with 2500 owned, where the threshold is
// 50, but not with 4000, where it is 80. Returns whether anything was bought.
bool Player::BuyGenerators()
{
    auto& model = *Resolve<GameModel>();
    GeneratorViewModel buyer(Resolve<GameModel>(), Resolve<ResearcherService>(), Resolve<BalanceModel>());
    std::vector<std::shared_ptr<IndustryModel>> open;
    for (const auto& industry : *model.Industries)
        if (HasFlag(industry->UnlockedState.Value(), UnlockState::Unlocked))
            open.push_back(industry);
    const auto crew = Resources::TryGet(CREW_ID);
    // The crew is shared out evenly among the open industries.
    double crewBudget = crew ? model.Resources->At(crew)->Value() / static_cast<double>(open.size()) : 0;
    bool bought = false;
    for (const auto& industry : open) {
        // What one industry leaves of its share doesn't pass to the next. With 300 crew and three
        // open industries each has 100; if the top tier uses 80, the tiers below it have 20.
        double budget = crewBudget;
        const auto& generators = industry->Generators;
        for (int tier = static_cast<int>(generators.Count()) - 1; tier >= 0; --tier) {
            const auto& generator = generators.At(tier);
            if (!IsUnlocked(*generator) || generator->Cost.Count() == 0)
                continue;
            // The scarcest resource decides the count. If no cost has a positive price it stays
            // infinite, and the check below passes the generator over instead of buying without
            // end.
            double count = std::numeric_limits<double>::infinity();
            for (const CostModel& cost : generator->Cost) {
                const double price = cost.DiscountedCost();
                // Written as a negation so that a price that is not a number is skipped as well.
                if (!(price > 0))
                    continue;
                double onHand = model.Resources->At(cost.Resource)->Value();
                if (cost.Resource == crew)
                    onHand = std::min(onHand, budget);
                else if (model.GeneratorMap.ContainsKey(cost.Resource))
                    onHand *= SPENDABLE_SHARE_OF_GENERATORS;
                count = std::min(count, std::floor(onHand / price));
            }
            const double owned = generator->QtyOwned().Value();
            if (!std::isfinite(count) || count < 1 || count < owned * WORTHWHILE_SHARE)
                continue;
            // Taken off before the purchase, at the prices from which the count was worked out.
            for (const CostModel& cost : generator->Cost)
                if (cost.Resource == crew)
                    budget -= cost.DiscountedCost() * count;
            buyer.WireData(generator);
            buyer.OnBuy(count, false);
            ++tally["purchases"];
            bought = true;
        }
    }
    // One view model serves all the purchases by being wired anew, and is unwired before it is
    // disposed of.
    buyer.WireData(nullptr);
    buyer.Dispose();
    return bought;
}

void Player::WatchRadio()
{
    const auto radio = Resolve<PropagandaViewModel>();
    if (isWatching || !radio->Model || !radio->CanWatchAd.Value() || !radio->IsReady.Value())
        return;
    // Set before the call, because the callback clears it: were the callback to run inside
    // WatchAd, setting it afterwards would block later ads.
    isWatching = true;
    ++tally["radio ads watched"];
    radio->WatchAd([this](bool, const std::vector<RewardModel>&) { isWatching = false; });
}

void Player::CatchPlanes()
{
    if (Resolve<AirDropService>()->IsAirDropActive())
        ++tally["glances at a plane"];
    // A plane can be under a celebration, which the player sees out first.
    for (const char* button : {"btn_Plane", "AirDropModal/btn_WatchAd"})
        if (!probe->FindAll(button).empty()) {
            // Counted apart from the taps that work, so the difference between the two tallies
            // shows how often a visible button could not be tapped.
            ++tally[std::string(button) + " seen"];
            try {
                probe->Tap(button);
                ++tally[button];
            } catch (const std::exception& error) {
                // A failed tap doesn't end the run; the button is tried again at the next look,
                // and the last reason is kept.
                lastTapFailure = error.what();
            }
        }
}

void Player::ClaimGifts()
{
    const auto& gifts = *Resolve<GameModel>()->DailyGiftsDataModel;
    if (gifts.RewardClaimable.Value()) {
        Resolve<DailyGiftsService>()->ClaimReward();
        ++tally["daily gifts"];
    }
}

// Only generators with a reward and a reached level above the claimed one get a view model, which
// is wired, used once and disposed of.
void Player::ClaimObjectives()
{
    for (const auto& generator : *Resolve<GameModel>()->GeneratorCollection) {
        if (!generator->ObjectiveReward ||
            generator->ObjectiveLevelReached.Value() <= generator->ObjectiveLevelClaimed.Value())
            continue;
        const auto objectives = Resolve<GeneratorObjectiveViewModel>();
        objectives->WireData(generator);
        if (objectives->ClaimObjectives())
            ++tally["objectives claimed"];
        objectives->WireData(nullptr);
        objectives->Dispose();
    }
}

// Taps whichever of the known buttons are there, in the order listed. One that can't be tapped yet
// is left for a later look, so a celebration in several stages may take several calls.
void Player::SeeCelebrationsOut()
{
    for (const char* button :
         {"WelcomeBackModal/btn_Continue", "RewardDetailsView/btn_Continue", "BundleTakeoverModal/btn_Close",
          "RankUpModal/btn_Close", "OpenGachaModal/openCapsuleButton", "OpenGachaModal/skipRewardsButton",
          "OpenGachaModal/claimRewardsButton"})
        if (!probe->FindAll(button).empty()) {
            try {
                probe->Tap(button);
                ++tally[button];
            } catch (const std::exception& error) {
                lastTapFailure = error.what();
            }
        }
    if (!habits.NoteScreens)
        return;
    // What else the player meets, to learn of it.
    std::istringstream tree(probe->Tree());
    // In the tree's text, children are indented, so a line without a leading space is a root. Its
    // name up to the first space is counted, and the game's own roots are left out.
    for (std::string line; std::getline(tree, line);)
        if (!line.empty() && line[0] != ' ' && !line.starts_with("GameRoot") && !line.starts_with("Game "))
            ++tally["on top: " + line.substr(0, line.find(' '))];
}

void Player::ClaimOperations()
{
    const auto operations = Resolve<ISpecOpsService>();
    // Gathered first, since claiming may change the collection that is being walked through;
    // ClaimMissions does the same.
    std::vector<std::shared_ptr<SpecOpsModel>> done;
    for (const auto& operation : Resolve<GameModel>()->ActiveSpecOps)
        if (operation->Completed.Value())
            done.push_back(operation);
    for (const auto& operation : done)
        operations->ClaimSpecOps(operation);
    tally["operations claimed"] += static_cast<int>(done.size());
}

void Player::Trade()
{
    // Tries each trade without asking whether it can be paid for; the tally goes by the callback
    // and not by the commands sent.
    for (const auto& trade : *Resolve<GameModel>()->TradeCollection)
        Send(TradeCommand{trade, true, [this] { ++tally["trades"]; }});
}

void Player::UnlockIndustries()
{
    auto& model = *Resolve<GameModel>();
    UnlockIndustryViewModel unlocker(Resolve<GameModel>());
    for (const auto& industry : *model.Industries) {
        if (HasFlag(industry->UnlockedState.Value(), UnlockState::Unlocked) ||
            !industry->Interactive.Value() || industry->UnlockCostResourceId.empty())
            continue;
        // The amount is read again for each industry, so that what one unlock has spent is not
        // counted on for the next.
        if (model.Resources->ById(industry->UnlockCostResourceId)->Value() >=
            industry->UnlockCostResourceQty) {
            unlocker.Wire(industry);
            unlocker.OnUnlockIndustry();
        }
    }
}

void Player::ClaimMissions()
{
    const auto missions = Resolve<ActiveMissionService>();
    std::vector<std::shared_ptr<MissionModel>> done;
    for (const auto& mission : missions->ActiveMissions)
        if (HasFlag(mission->State, AwardState::Unlocked) && !HasFlag(mission->State, AwardState::Claimed))
            done.push_back(mission);
    auto& model = *Resolve<GameModel>();
    for (const auto& mission : done) {
        // Sent before the trace is printed, so the line shows the number of missions with this one
        // included.
        Send(ClaimMissionCommand{mission});
        if (habits.Traces)
            if (const auto& rank = model.Rank.Value(); rank && rank->NextRank)
                fmt::print("claimed {} at rank {}: {} of {}\n", mission->Id, rank->Rank,
                           model.Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)->Value(),
                           rank->NextRank->Missions);
    }
    tally["missions claimed"] += static_cast<int>(done.size());
}

// Ranks up when enough missions are claimed, or when none are left to claim. If the next rank asks
// for 12, with 10 claimed and no mission active, it goes ahead, as waiting would lead nowhere.
// With 0 claimed and none active it waits, since the rank's missions may not have been handed out
// yet.
void Player::RankUpIfReady()
{
    auto& model = *Resolve<GameModel>();
    const auto& rank = model.Rank.Value();
    if (!rank || !rank->NextRank)
        return;
    const double claimed = model.Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)->Value();
    const auto missions = Resolve<ActiveMissionService>();
    const bool ranOut = claimed > 0 && missions->ActiveMissions.IsEmpty() && !missions->IsMaxRankReached();
    if (rank->NextRank->Missions <= claimed || ranOut)
        Send(PrestigeCommand{model.BalanceType == BalanceType::Evergreen});
}

void Player::OpenFreeCapsules()
{
    auto& model = *Resolve<GameModel>();
    const auto gacha = Resolve<GachaService>();
    while (model.AvailableFreeGachaCapsules.Value() > 0 && gacha->FreeGacha.Value()) {
        const int before = model.AvailableFreeGachaCapsules.Value();
        Send(GrantRewardCommand{{RewardType::Gacha, gacha->FreeGacha.Value()->Id, 1},
                                RewardOrigin::StoreFree});
        gacha->CommitFreeGacha();
        ++tally["free capsules opened"];
        // Without this, a capsule that could not be used up would keep the loop going for ever.
        if (model.AvailableFreeGachaCapsules.Value() >= before)
            break;
    }
}

// Sends the command without checking the cost and sees from the level whether it worked. Passes
// repeat until one changes nothing: a researcher going from level 2 to 3 and then to 4 takes two
// passes, and a third ends the loop.
void Player::LevelResearchers()
{
    auto& model = *Resolve<GameModel>();
    for (bool levelled = true; levelled;) {
        levelled = false;
        for (const auto& researcher : *model.ResearcherCollection) {
            const int before = researcher->Level.Value();
            Send(ResearcherRankUpCommand{researcher});
            if (researcher->Level.Value() != before) {
                levelled = true;
                ++tally["researcher levels"];
            }
        }
    }
}

// Notes a rank only when it is higher than the last one noted, with town and voyage kept apart. A
// jump from 3 to 5 between two calls gives one entry, for 5. Each entry holds the seconds played
// and the seconds since the first start, absences included.
void Player::Record()
{
    if (!IsGameLoaded())
        return;
    const auto& model = *Resolve<GameModel>();
    const auto& rank = model.Rank.Value();
    const bool isVoyage = model.BalanceType != BalanceType::Evergreen;
    int& last = isVoyage ? voyageLastRank : lastRank;
    if (!rank || rank->Rank <= last)
        return;
    last = rank->Rank;
    const RankReached reached{last, played, (Clock::UtcNow() - firstStart).TotalSeconds(), visit};
    (isVoyage ? voyageRanks : ranks).push_back(reached);
    // Listeners hear of town ranks only; those of a voyage are just stored.
    if (!isVoyage && OnRank)
        OnRank(reached);
}

// Looks for amounts that are infinite or not a number; a negative one passes. They are collected
// in `broken` with the moment they were seen, and play goes on.
void Player::InspectAmounts(const std::string& when)
{
    if (!IsGameLoaded())
        return;
    auto& model = *Resolve<GameModel>();
    for (const auto& resource : Resolve<BalanceModel>()->Resources) {
        const double amount = model.Resources->At(resource)->Value();
        if (!std::isfinite(amount))
            broken.push_back(resource->Id + " is " + std::to_string(amount) + " " + when);
    }
}

void Player::Trace() const
{
    if (!IsGameLoaded())
        return;
    const auto& model = *Resolve<GameModel>();
    const auto& balance = *Resolve<BalanceModel>();
    const auto& rank = model.Rank.Value();
    fmt::print("visit {} at {}: {} rank {}, {} {}\n", visit, Clock::UtcNow().ToString(),
               model.BalanceType == BalanceType::Evergreen ? "town" : "voyage", rank ? rank->Rank : 0,
               balance.MiscBalance.SoftCurrencyId,
               model.Resources->ById(balance.MiscBalance.SoftCurrencyId)->Value());
    // A mission without a progress value is printed as -1 %, which keeps it apart from one that
    // stands at 0.
    for (const auto& mission : Resolve<ActiveMissionService>()->ActiveMissions)
        fmt::print("  mission {} {}: {} ({:.0f} %)\n", mission->Id, mission->UnlockCondition->ToString(),
                   EnumName(mission->State), mission->Progress ? 100 * mission->Progress->Value() : -1.0);
    for (const auto& researcher : *model.ResearcherCollection)
        fmt::print("  researcher {} {} level {}, {} spare\n", researcher->Id, EnumName(researcher->Rarity),
                   researcher->Level.Value(), researcher->Quantity.Value());
    for (const auto& generator : *model.GeneratorCollection)
        if (IsUnlocked(*generator))
            fmt::print("  generator {} {:.3g}\n", generator->Id, generator->QtyOwned().Value());
}

} // namespace Tovrik
