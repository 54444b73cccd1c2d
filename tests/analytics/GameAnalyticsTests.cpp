/*
 * Exercises the game's analytics from end to end: a test boots a real game on GameFixture,
 * publishes events or drives the screen, then compares what was sent with the expected records.
 * There are two ways to look. With BootRecording the analytics hand their events to an in-memory
 * recorder, whose Take empties it, so tests call Take before the step they care about. With plain
 * Boot the usual route stays in place, and results are read from the backend's records, the log or
 * the journals in the state folder. Game time moves only as a test asks, so queued work needs an
 * Advance before it is checked.
 */
#include "RecordingDispatcher.h"
#include "analytics/PelmoraAppsFlyerDataProvider.h"
#include "analytics/SkAdConversionService.h"
#include "analytics/publisher/MarvexAnalyticService.h"
#include "analytics/sdk/IYeltAnalytics.h"
#include "analytics/views/YeltAnalyticsDebugger.h"
#include "backend/Server.h"
#include "core/IDateTimeService.h"
#include "core/extensions/Text.h"
#include "economy/BuyModifierService.h"
#include "engine/Files.h"
#include "events/ILteStateService.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/ResourceOnHand.h"
#include "model/events/LiveEvents.h"
#include "model/events/LteCommands.h"
#include "model/events/SpecOpsModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "model/social/SocialEvents.h"
#include "model/store/StoreEvents.h"
#include "model/store/StoreItemData.h"
#include "platform/ads/AdsUtilities.h"
#include "platform/sdk/IAppsFlyerService.h"
#include "platform/store/IPlatformStore.h"
#include "progression/missions/ActiveMissionService.h"
#include "runtime/MessageBroker.h"
#include "support/GameFixture.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Tovrik {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Analytics : GameFixture {
    // The recorder goes in only after Boot, because the analytics service is resolved from a
    // booted game. A Restart needs it set again if the test goes on reading `hub`.
    void BootRecording()
    {
        Boot();
        Resolve<IYeltAnalytics>()->SetEventDispatcher(hub);
    }

    template <class Event>
    static void Publish(const Event& event)
    {
        MessageBroker::Default()->Publish(event);
    }

    /// What the publisher's schema makes of `event`.
    template <class Event>
    std::vector<std::string> Sent(const Event& event)
    {
        // Drops whatever earlier steps left, so that the result holds this event's records alone.
        // No time passes between Publish and the second Take, so a record has to be made during
        // the publishing itself to be seen here.
        hub->Take();
        Publish(event);
        return hub->Take();
    }

    // `fields` begins with the bare value of "type" and leaves out the closing brace:
    // `"Bundle","a":1` becomes `economy_transactions {"type":"Bundle","a":1}`. Comparing whole
    // text also pins the order of the fields and whether a number is written as 0 or 0.0.
    static std::string Transaction(const std::string& fields)
    {
        return R"(economy_transactions {"type":)" + fields + "}";
    }

    // A journal that does not exist reads as empty text, so a test fails on its expectation with a
    // readable message.
    static std::string Journal(const std::string& name)
    {
        return Files::Read(Folders::State() / (name + ".jsonl")).value_or("");
    }

    static void SetRank(int rank) { Model().Rank.Set(Resolve<RankCollection>()->Get(rank)); }
    static const MiscBalance& Misc() { return Resolve<BalanceModel>()->MiscBalance; }

    // Waits for the model to carry the new id before asking for the game, so that WaitForGame is
    // about the game being entered and not the one being left. The half second afterwards lets the
    // new game run a little.
    void SwitchTo(const std::shared_ptr<LteModel>& lte)
    {
        Send(SetLteCommand{lte, true, true});
        WaitUntil([&] { return UniverseModel::Instance()->ActiveGameModel->LteId == lte->Id; });
        WaitForGame();
        Advance(0.5);
    }

    // Owned jointly with the analytics, so a test can still read the records when the game that
    // sent them is gone.
    std::shared_ptr<RecordingDispatcher> hub = std::make_shared<RecordingDispatcher>();
};

// Uses plain Boot, since the point is what arrives at the backend after the whole journey, across
// two runs of the game and a visit to a live event.
TEST_F(Analytics, EveryKindOfEventReachesTheHubWithAllCommonFields)
{
    Boot();
    // A new player's first missions take their slots before the analytics listen.
    std::set<std::string> firstMissions;
    for (const auto& mission : Resolve<ActiveMissionService>()->ActiveMissions)
        firstMissions.insert("R1:" + mission->Id);
    Send(UnlockMissionCommand{Model().Missions->At(0)});
    SetRank(6);
    // Both balances are beyond what their fields can hold: 5e12 exceeds the 32-bit limit of
    // 2147483647, and 1e300 exceeds the largest float, about 3.4e38. The ad_end record checked
    // below must show each one cut to its limit.
    Model().Resources->ById("gold")->Set(5e12);
    Model().Resources->ById(Misc().SoftCurrencyId)->Set(1e300);
    Advance(6);
    Restart();
    DismissReferralPrompt();

    WaitFor("btn_Radio");
    Tap("btn_Radio");
    WaitFor("btn_Watch");
    Tap("btn_Watch");
    Advance(8);
    // Inverting the present value guarantees a change, whatever the setting was, and so a
    // settings_changes record.
    Model().PhoneVibrate.Set(!Model().PhoneVibrate.Value());
    Publish(MuteEvent{"music", true});
    Publish(TutorialEvent{.TutorialId = "R1-1"});
    Publish(ConnectLinkRewardEvent{5, "Forum"});
    Publish(AirDropEvent{});
    Publish(AirDropEvent{.Status = AirDropEvent::EStatus::Failed});
    Publish(PrestigeEvent{Model().Rank.Value(), Model().Rank.Value()});
    // Going into the live event and back to the evergreen game gives both a start and an end of an
    // event session.
    SwitchTo(Resolve<ILteStateService>()->MonitoredLte().Value());
    SwitchTo(LteModel::Evergreen());
    // Queued events need this time to reach the backend before its records are read.
    Advance(6);

    // The hub keeps only what came with a valid token.
    std::map<std::string, std::vector<Json>> received;
    std::set<std::string> players;
    for (const std::string& record : Operator().Records(Backend::RecordKind::Analytics)) {
        // The payload is JSON stored as a string inside the record's own JSON, hence the second
        // parse.
        const Json event = Json::parse(record);
        const Json payload = Json::parse(event["payload"].get<std::string>());
        EXPECT_EQ(payload["playfab_id"], PlayerId());
        players.insert(payload["player_id"].get<std::string>());
        received[event["event_type"]].push_back(payload);
    }
    // These checks come before the lookups with `[]` below, because `[]` on a std::map adds an
    // empty entry for a missing key and `contains` would then be true.
    for (const char* type :
         {"session_ends", "economy_transactions", "nav_actions", "task_completes", "tutorial_step_ends",
          "settings_changes", "play_prestige", "player_level_ups", "lte_session_starts", "lte_session_ends",
          "airdrop_start", "airdrop_end", "ad_start", "ad_end"})
        EXPECT_TRUE(received.contains(type)) << type;
    // The id must be the same in both runs, so the set collapses to one entry.
    EXPECT_EQ(players.size(), 1u);
    std::set<std::string> activated;
    for (const Json& task : received["task_completes"])
        if (task["task_type"] == "MissionActivated")
            activated.insert(task["task_id"].get<std::string>());
    // An empty set is included in any other, so without this line the next check could pass while
    // proving nothing. `includes` also needs both ranges sorted, which std::set provides.
    EXPECT_FALSE(firstMissions.empty());
    EXPECT_TRUE(std::ranges::includes(activated, firstMissions));
    // One start for Boot and one for Restart, while the install is reported for the first run
    // only.
    EXPECT_EQ(received["session_starts"].size(), 2u);
    ASSERT_EQ(received["installs"].size(), 1u);
    // 20 of the game's and 29 of the SDK's, which share "filter_type".
    EXPECT_EQ(received["installs"][0].size(), 48u);

    const Json& adEnd = received["ad_end"].at(0);
    EXPECT_EQ(adEnd["reason"], "Success");
    // Compared as text because the JSON library treats 2147483647 and 2147483647.0 as equal; the
    // dump shows that the value is a whole number.
    EXPECT_EQ(adEnd["hard_currency_balance"].dump(), "2147483647");
    EXPECT_EQ(adEnd["soft_currency_balance"], 3.4028234663852886e38);
    const Json& inEvent = received["lte_session_ends"].at(0);
    // The rank set before the restart, so this also shows that it was saved and loaded.
    EXPECT_EQ(inEvent["player_level"], 6);
    EXPECT_EQ(inEvent["game_event_type"], inEvent["end_event_id"]);

    EXPECT_THAT(Operator().Records(Backend::RecordKind::PlayerEvent),
                Contains(HasSubstr("tutorialCheckpoint")));
    EXPECT_THAT(Journal("milestones"), HasSubstr(R"("event":"lte_start")"));
    Quit();
    for (const char* name : {"adWatchStarted", "adImpression", "adWatchCompleted", "lteSessionStarts",
                             "lteSessionEnds", "playerLevelUps", "tutorialStepCompleted"})
        EXPECT_THAT(Journal("product-events"), HasSubstr(name));
}

TEST_F(Analytics, TransactionsKeepTheirOrderAndNumberTypes)
{
    BootRecording();
    const std::string soft = Misc().SoftCurrencyId;
    const std::vector<RewardModel> rewards{{RewardType::Resources, soft, 50},
                                           {RewardType::Resources, "gold", 5},
                                           {RewardType::Researcher, "r1", 3},
                                           {RewardType::Gacha, "c1", 1},
                                           {RewardType::VirtualCurrency, "TH", 2}};
    // Five rewards fold into one transaction: 50 of the soft currency and 5 gold fill the two
    // change fields, the researcher gets a field of its own, and the remaining two are joined
    // under "other" as type, id and amount.
    EXPECT_THAT(Sent(GachaOpenedEvent{"wood", rewards, RewardOrigin::RankUp}),
                ElementsAre(Transaction(
                    R"("GachaResults","context_of_offer":"RankUp","resources_summary":"wood",)"
                    R"("soft_currency_change":50.0,"hard_currency_change":5.0,"researchers":"r1=3",)"
                    R"("other":"Gacha:c1=1,VirtualCurrency:TH=2")")));
    EXPECT_THAT(Sent(GeneratorObjectiveClaimedEvent{"farm", "farmer", 2}),
                ElementsAre(Transaction(
                    R"("Generators","context_of_offer":"farm - farmer ","soft_currency_change":2.0)")));
    // 3e9 is cut to the 32-bit limit, and the untouched currency is written as a whole 0, unlike
    // the 50.0 and 5.0 of the rewards above.
    EXPECT_THAT(
        Sent(GameplayPurchaseEvent{"CG", 3e9, "Skip", "M1"}),
        ElementsAre(Transaction(R"("PurchaseWithGold","context_of_offer":"Skip","resources_summary":"M1",)"
                                R"("soft_currency_change":0,"hard_currency_change":2147483647)")));
    // A trade of 3 levels that ends at level 10 gives one record per level, in rising order: 8, 9,
    // 10.
    EXPECT_THAT(
        Sent(TradeEvent{Resources::Get(soft), 10, 3}),
        ElementsAre(HasSubstr(R"("level":8})"), HasSubstr(R"("level":9})"), HasSubstr(R"("level":10})")));
    EXPECT_THAT(Sent(LteRewardsClaimedEvent{{}, 4, true, {2, 200, 90}}),
                ElementsAre(HasSubstr(R"("context_of_offer":4,"resources_summary":"[2/200 : 90]")")));
    EXPECT_THAT(
        Sent(ResearcherDailyDealPurchaseEvent{Model().ResearcherCollection->At(0), 9, 2, false, true}),
        ElementsAre(HasSubstr("AdRewardedDailyDeal")));
    // Numbers in the task id are padded to three digits: "frost07" gives O007 and tier 12 gives
    // S012. The completed task is sent first, then the record of its reward.
    EXPECT_THAT(
        Sent(SpecOpsRewardTrackTierRewardClaimedEvent{rewards[1], 12, "frost07", "free"}),
        ElementsAre(StartsWith(R"(task_completes {"task_id":"O007:S012")"), HasSubstr("TierRewards")));

    using enum AirDropEvent::EResult;
    const auto drop = [&](AirDropEvent::EResult result) {
        return Sent(AirDropEvent{AirDropEvent::EStatus::Completed, 7, soft, result});
    };
    // A claimed drop of 7 sends three records, with airdrop_end last and a result of 1. A missed
    // one sends only the end, with a result of 0, so no currency is reported for it.
    EXPECT_THAT(drop(Claimed),
                ElementsAre(HasSubstr("None_" + soft), HasSubstr(R"("soft_currency_change":7.0)"),
                            R"(airdrop_end {"result":1})"));
    EXPECT_THAT(drop(Missed), ElementsAre(R"(airdrop_end {"result":0})"));
}

TEST_F(Analytics, NamesMissionsAndOperations)
{
    BootRecording();
    // Works on a clone, so that the oversized reward is not assigned to the mission in the model.
    const auto mission = Model().Missions->At(0)->Clone();
    mission->Reward = {RewardType::Resources, "gold", 3e9};
    // AllOf inside Contains asks for one record that has both the mission's id and the capped
    // amount; two records with one each would not do.
    EXPECT_THAT(Sent(MissionClaimedEvent{mission}),
                Contains(AllOf(HasSubstr(R"("context_of_offer":"R1:)" + mission->Id),
                               HasSubstr(R"("soft_currency_change":0,"hard_currency_change":2147483647})"))));

    SetRank(7);
    Restart();
    // The recorder was given to the analytics of the run before the restart, so the new run has to
    // be given it again.
    Resolve<IYeltAnalytics>()->SetEventDispatcher(hub);
    WaitUntil([] { return Model().ActiveSpecOps.Count() > 0; });
    const auto operation = *Model().ActiveSpecOps.begin();
    // D3 pads to three digits, so an id of 7 becomes "007". The three stages below write their ids
    // differently: for that operation "R7:M007" when unlocked, "R007:M007" when completed, and an
    // id starting with "S007" when claimed. The leading quote in each pattern fixes where the id
    // begins.
    const std::string number = ToText(operation->SpecOpsDataBalanceId, "D3");
    using enum SpecOpsEvent::EEventType;
    EXPECT_THAT(Sent(SpecOpsEvent{operation, Unlocked}), ElementsAre(HasSubstr("\"R7:M" + number)));
    EXPECT_THAT(Sent(SpecOpsEvent{operation, Completed}), ElementsAre(HasSubstr("\"R007:M" + number)));
    EXPECT_THAT(Sent(SpecOpsEvent{operation, Claimed}), ElementsAre(HasSubstr("\"S" + number)));
}

TEST_F(Analytics, ReportsPurchasesInTheStore)
{
    BootRecording();
    const auto& items = *Resolve<BalanceModel>()->StoreItemDataCollection;
    const auto gold = *std::ranges::find(items, "VirtualCurrencyGold", &StoreItemData::ItemClass);
    hub->Take();
    // A purchase with "RM" waits for the billing sheet, so the test has to confirm it there; the
    // one with "GO" further down needs no such step.
    Resolve<IPlatformStore>()->Purchase(gold->ItemId, "RM");
    WaitFor("BillingSheet");
    Tap("BillingSheet/btn_Buy");
    Advance(2);
    EXPECT_THAT(
        hub->Take(),
        Contains(Transaction(Format(R"("Bundle","resources_summary":"Gold_{0}","hard_currency_change":{0}.0,)"
                                    R"("soft_currency_change":0.0)",
                                    gold->Rewards.at(0).Value))));

    const auto science = *std::ranges::find(items, "VirtualCurrencyScience", &StoreItemData::ItemClass);
    // Gives exactly the price, so the purchase can be paid for whatever the player owned before.
    Model().Resources->ById("gold")->Set(science->Price);
    Resolve<IPlatformStore>()->Purchase(science->ItemId, "GO");
    Advance(2);
    // The doubled brace in the format stands for one closing brace, so the price must be the
    // record's last field.
    EXPECT_THAT(hub->Take(),
                Contains(HasSubstr(Format(
                    R"("resources_summary":"{0}","soft_currency_change":{1},"hard_currency_change":{2}}})",
                    science->InternalId(), science->Rewards.at(0).Value, science->Price))));
}

TEST_F(Analytics, ReportsChoicesInMenus)
{
    BootRecording();
    // With this off, four presses run through 10%, 50% and MAX and end at x1. The Take that
    // follows drops anything the change itself may have sent.
    Model().BuyOnePercent.Set(false);
    hub->Take();
    for (int i = 0; i < 4; ++i)
        Resolve<BuyModifierService>()->NextModifier();
    EXPECT_THAT(hub->Take(), ElementsAre(HasSubstr(R"("PriceMultiplier","result":"10%")"), HasSubstr("50%"),
                                         HasSubstr("MAX"), HasSubstr("x1")));

    using Short = InsufficientCurrencyPurchaseEvent;
    EXPECT_THAT(
        Sent(Short{Short::ModalAction::ShowStore, "gold"}),
        ElementsAre(R"(nav_actions {"origin":"insufficient_gold","nav_element_name":"Btn_ViewGoldPack",)"
                    R"("result":"Deeplink_Store"})"));
    EXPECT_THAT(Sent(PromotionClosed{}), IsEmpty());

    Template::FromText(R"(import Tovrik
        Button {
            Behaviour {
                type: "NavActionButtonHook"
                property string navElementName: "Btn_No"
                property string origin: "Prompt"
                property string result: "Cancelled"
            }
        })")
        .Instantiate()
        ->SetName("Hooked");
    // Lets the new button and its hook run a frame before the click, then clears the recorder so
    // that only the click's record is left.
    Step();
    hub->Take();
    Scenes::Find("Hooked")->Require<Button>()->Click();
    // The hook's "Cancelled" goes out as the number 1, whereas the store link above is sent as
    // text.
    EXPECT_THAT(hub->Take(),
                ElementsAre(R"(nav_actions {"origin":"Prompt","nav_element_name":"Btn_No","result":1})"));
}

TEST_F(Analytics, MilestonesGoOutOnceAcrossRestarts)
{
    BootRecording();
    const auto earned = Model().Stats->At(Format("Generator.{0}.Earned.Total", Misc().PrimaryResourceId));
    // No time passes between 2e5 and 3e8, so they are seen as one step and give one milestone. The
    // later 9e8 lies in the same power of ten as 3e8 and must not give a second.
    earned->Set(2e5);
    earned->Set(3e8);
    Advance(11);
    earned->Set(9e8);
    Advance(11);
    EXPECT_THAT(hub->Take(), Contains(HasSubstr("ComradeMilestone")).Times(1));
    EXPECT_EQ(Model().Flags.ValueOr("Marvalitic-ComMile"), 9);

    SetRank(10);
    Restart();
    // Split into lines because Times counts matching elements: the rank's milestone must be on
    // exactly one line, even after the restart.
    EXPECT_THAT(Split(Journal("milestones"), '\n'), Contains(HasSubstr("marv_rank10")).Times(1));
}

TEST_F(Analytics, AttributionMilestonesGoOutOnceWithTheCommonFields)
{
    Boot();
    const auto provider = Resolve<IAppsFlyerDataProvider>();
    EXPECT_EQ(provider->CustomerUserId(),
              PlayerId() + "|" + Resolve<IYeltAnalytics>()->GetPlayerId().value());
    // Jumping to rank 20 reports that rank, and falling back to 10 afterwards reports nothing. Of
    // the two ad clicks, both send af_ad_click but only the first adds yelt_1st_ad_click, which
    // makes the four names expected at the end.
    SetRank(20);
    SetRank(10);
    Publish(AdClickedEvent{});
    Publish(AdClickedEvent{});

    std::vector<std::string> names;
    for (const std::string& line : Split(Journal("attribution"), '\n')) {
        // Skips blank lines, which would make the parser throw, and entries of other kinds.
        if (line.empty() || line.find(R"("kind":"event")") == std::string::npos)
            continue;
        const auto event = nlohmann::json::parse(line);
        names.push_back(event["name"]);
        EXPECT_EQ(event["values"]["playfab_id"], PlayerId());
        EXPECT_EQ(event["values"]["game_id"], "com.nimbrel.tovrik");
        EXPECT_EQ(event["values"]["session_id"], provider->SessionId());
    }
    EXPECT_THAT(names, ElementsAre("yelt_rank_20", "af_ad_click", "yelt_1st_ad_click", "af_ad_click"));
}

TEST_F(Analytics, AConversionIsReportedWhenItsCriteriaFirstHold)
{
    Boot();
    // Declared before the subscription, whose handler refers to it: locals are destroyed in
    // reverse order, so the list outlives the handler.
    std::vector<SkAdConversionTrackerEvent> events;
    const Subscription watch = MessageBroker::Default()->Receive<SkAdConversionTrackerEvent>().Subscribe(
        [&](const SkAdConversionTrackerEvent& event) { events.push_back(event); });
    // The tracker has a name, a formula for its value and a condition. At a count of 3 the
    // condition holds and the formula gives 3 * 2 = 6, the FinalValue expected below.
    Resolve<SkAdConversionService>()->Track(
        {{"ads", "[Propaganda.Failed.Total] * 2", "Propaganda.Failed.Total >= 3"}});
    Advance(5.1);
    EXPECT_THAT(events, IsEmpty());
    Model().Stats->At("Propaganda.Failed.Total")->Set(3);
    Advance(10);
    // Ten seconds pass with the condition holding, and still there is a single report. ASSERT
    // stops the test here, as the next check reads the first element.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0].Data,
                ElementsAre(testing::Pair("FinalValue", "6"), testing::Pair("Propaganda.Failed.Total", "3")));
}

TEST_F(Analytics, ALongSleepEndsTheSessionAndARebootLeavesTheSdkWorking)
{
    BootRecording();
    // Four minutes of sleep leave the session running, while the six minutes further down start a
    // new one that is marked as coming from the background.
    game->Engine().Sleep(TimeSpan::FromMinutes(4));
    Advance(6);
    EXPECT_THAT(hub->Take(), Not(Contains(StartsWith("session"))));
    game->Engine().Sleep(TimeSpan::FromMinutes(6));
    Advance(1);
    EXPECT_THAT(hub->Take(), Contains(R"(session_starts {"is_from_background":true})"));

    const auto sdk = Resolve<IYeltAnalytics>();
    // A weak pointer, because a strong one would keep the old clock alive and the wait below would
    // never end. Once it expires, the old game's clock is gone, and the event is added at once,
    // through the SDK pointer taken before the reboot.
    const std::weak_ptr<IDateTimeService> oldClock = Resolve<IDateTimeService>();
    Send(RebootCommand{});
    WaitUntil([&] { return oldClock.expired(); });
    sdk->AddEvent("between_games");
    // The game's 20 common fields must still be attached, though the event was added between two
    // games.
    EXPECT_EQ(hub->Events.back().Game.Count(), 20);
}

TEST_F(Analytics, ATestersHubServesUntilTheProcessEnds)
{
    BootRecording();
    // Without a key, what goes to the testers' hub arrives nowhere.
    Resolve<QaEventHub>()->SharedAccessKey.clear();
    // A hard reboot signs in again, and so reads the overrides again.
    const auto reboot = [this] {
        // Waiting for the old clock to go ensures that WaitForGame is about the new game.
        const std::weak_ptr<IDateTimeService> oldClock = Resolve<IDateTimeService>();
        Send(RebootCommand{RebootFlags::Hard});
        WaitUntil([&] { return oldClock.expired(); });
        WaitForGame();
    };
    Operator().SetReadOnlyData(PlayerId(), "overrides", R"({"UseQaAnalytics": true})");
    reboot();
    // Passing nullopt takes the override away before the second reboot. The choice made at the
    // first one must hold all the same, so the event below may reach neither the recorder nor the
    // usual backend.
    Operator().SetReadOnlyData(PlayerId(), "overrides", std::nullopt);
    reboot();
    hub->Take();
    Publish(MuteEvent{"sfx", true});
    Advance(6);
    EXPECT_THAT(hub->Take(), IsEmpty());
    EXPECT_THAT(Operator().Records(Backend::RecordKind::Analytics), Not(Contains(HasSubstr("sfx-mute"))));
}

TEST_F(Analytics, TheOverlaysMigrationBringsThePlayerBack)
{
    Boot();
    const std::string player = Resolve<IYeltAnalytics>()->GetPlayerId().value();
    YeltAnalyticsDebugger::SetApi(Resolve<IYeltAnalytics>(), Model().YeltStatisticsMap.Data);
    YeltAnalyticsDebugger::ToggleActive();
    Step(2);
    EXPECT_THAT(TextOf("list_Fields"), HasSubstr("[YELT] bundle_id: com.nimbrel.tovrik [YELT] client_os"));
    Tap("sessionButton");
    Step(2);
    EXPECT_THAT(TextOf("list_Fields"), HasSubstr("[YELT] num_sessions: 1"));
    Tap("resetMigration");
    // Shows that the button really changed the stored id; otherwise finding the old one after the
    // restart would prove nothing.
    EXPECT_NE(Model().YeltStatisticsMap.Data->GetString("player_id")->Value(), player);
    Restart();
    EXPECT_EQ(Resolve<IYeltAnalytics>()->GetPlayerId(), player);
}

TEST_F(Analytics, ADeadHubDoesNotTroubleTheGame)
{
    Boot();
    // Nothing is expected to answer at this local endpoint, so sending fails and the event goes
    // back into the queue. The restart at the end shows that the game gets through it with such an
    // event pending.
    Resolve<IYeltAnalytics>()->SetEventDispatcher(
        std::make_shared<AzureEventDispatcher>(EventHub{"http://127.0.0.1:1", "hub", "key"}));
    Publish(MuteEvent{"sfx", true});
    Advance(6);
    std::vector<std::string> log;
    for (const LogEntry& entry : QelLogger::GetLogHistory())
        log.push_back(entry.ToString());
    EXPECT_THAT(log, Contains(HasSubstr("re-queueing to retry later")));
    Restart();
}

TEST_F(Analytics, WithTheSwitchOffTheGamePlaysOnAndEventsAreDropped)
{
    // Declared before the server that reads from it, so the folder is removed only after the
    // server has been destroyed.
    const TemporaryFolder home;
    for (const char* part : {"served", "backend"})
        std::filesystem::copy(Folders::Share() / part, home / part, std::filesystem::copy_options::recursive);
    // Written after the copy, because std::filesystem::copy without an overwrite option fails on a
    // file that already exists. With this title data the SDK reports itself as disabled below.
    Files::Write(home / "backend/title.json",
                 R"({"MinVersion": "1.0.0", "TitleData": {"EnableYeltTransitionSdk": "yes"}})");
    const Backend::Server server({.DataDir = home.Path(), .ShareDir = home.Path()});
    // Has to be set before the boot, so that the game signs in to this server.
    options.BackendUrl = server.Url();
    BootRecording();

    EXPECT_THAT(Sent(TutorialEvent{}), IsEmpty());
    YeltAnalyticsDebugger::SetApi(Resolve<IYeltAnalytics>(), Model().YeltStatisticsMap.Data);
    YeltAnalyticsDebugger::ToggleActive();
    Step(2);
    Tap("sessionButton");
    Step(2);
    // Compared in full, so the notice must be the only entry in the list.
    EXPECT_EQ(TextOf("list_Fields"), "[YELT] SDK Disabled: SDK disabled");
    // Ends the game while its server is still running, and before the journal and the log are
    // checked.
    Quit();
    EXPECT_THAT(Journal("product-events"), HasSubstr(R"("player_id":"")"));
    // Being off is no fault, so the log has no error to show for it.
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

} // namespace
} // namespace Tovrik
