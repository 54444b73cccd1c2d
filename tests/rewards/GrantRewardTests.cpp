/*
 * Tests how rewards reach the game model, first by direct grants and then by consuming items held
 * on a PlayFab backend. The first fixture wires the core and rewards modules into a container and
 * swaps the celebration handler for a recorder, so a test can check the returned history, the
 * model's balances and the requested celebrations. The second fixture builds on it with a backend,
 * a logged-in player and fakes for saving and the pass. Its tests put items on the backend,
 * consume them, and compare the callbacks, the pending consumes and what the backend still holds.
 * GoogleTest builds a new fixture for each test, so balances start afresh, with 5 gold.
 */
#include "rewards/RewardsModule.h"

#include "core/CoreModule.h"
#include "data/save/ISaveService.h"
#include "economy/ExperimentRunnerService.h"
#include "engine/Encoding.h"
#include "events/specops/ISupremePassService.h"
#include "model/economy/ExperimentModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardCommands.h"
#include "model/rewards/RewardEvents.h"
#include "model/store/StoreItemData.h"
#include "rewards/grant/ConsumeInventoryCommand.h"
#include "runtime/MessageBroker.h"
#include "support/BackendFixture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using enum RewardType;

// Members are initialised before the constructor body runs, so the body can already use the game
// and the recorder while it fills the container.
class Granting : public BackendFixture {
protected:
    struct Celebrations final : ICommandHandler<CelebrateRewardHistoryCommand> {
        void Handle(const CelebrateRewardHistoryCommand& cmd) override { Asked.push_back(cmd); }

        std::vector<CelebrateRewardHistoryCommand> Asked;
    };

    Granting()
    {
        BindCoreModule(container);
        BindRewardsModule(container);
        // The binding made by the modules has to go before the recorder takes its place; the
        // recorder then keeps each command instead of showing anything.
        container.Unbind<ICommandHandler<CelebrateRewardHistoryCommand>>();
        container.Borrowed<ICommandHandler<CelebrateRewardHistoryCommand>>(celebrations);
        // Experiment rewards act on this runner, so it is wired to the game's own generators and
        // then registered as the one instance the container hands out.
        const auto boosts =
            std::make_shared<ExperimentRunnerService>(container.Resolve<TimerService>(), nullptr);
        boosts->WireGenerators(*game.Game->GeneratorCollection);
        container.Instance<ExperimentRunnerService>(boosts);
    }

    // Sends a single reward with the origin Mission through the handler that both grants and
    // celebrates. The returned queue holds one entry per recorded reward, and it is empty when the
    // reward was skipped, so callers using at(0) rely on a grant that took effect.
    RewardHistoryQueue Grant(RewardType type, const std::string& id, double value)
    {
        return container.Resolve<IGrantAndCelebrateRewardsHandler>()->Handle(
            {.Rewards = {{{type, id, value}, RewardOrigin::Mission}}});
    }

    // Expects the completion callback to have run by the time Handle returns; nothing here waits
    // for a later answer.
    void Remove(RewardType type, const std::string& id, double value)
    {
        bool completed = false;
        container.Resolve<ICommandHandler<RemoveRewardCommand>>()->Handle(
            {{type, id, value}, [&] { completed = true; }});
        EXPECT_TRUE(completed);
    }

    ResearcherModel& Card(const std::string& id) { return *game.Game->ResearcherCollection->Get(id); }

    TestGame game{container};
    std::shared_ptr<Celebrations> celebrations = std::make_shared<Celebrations>();
};

TEST_F(Granting, AddsResourcesAndCurrencies)
{
    // The currency code is matched whatever its case: "gO" pays into gold. The history keeps the
    // total before the grant apart from the amount, here 5 and 10, which makes 15 on hand.
    const RewardHistory gold = Grant(VirtualCurrency, "gO", 10).at(0);
    EXPECT_EQ(std::pair(gold.PreRewardTotal, gold.AppliedRewardQty), std::pair(5.0, 10.0));
    EXPECT_EQ(gold.RewardOrigin, RewardOrigin::Mission);
    EXPECT_EQ(game.OnHand("gold").Value(), 15);

    // This handler grants without returning a history. The amount is far beyond the range of
    // integers, so quantities have to stay doubles all the way.
    container.Resolve<ICommandHandler<GrantRewardCommand>>()->Handle(
        {{RewardType::Resources, "turnip", 1e30}});
    EXPECT_EQ(game.OnHand("turnip").Value(), 1e30);
}

TEST_F(Granting, SkipsWhatCanBeSurvivedAndThrowsOnBadData)
{
    // An unknown currency, an unknown researcher and the None type give an empty history instead
    // of an exception, so one odd reward cannot stop the caller.
    EXPECT_TRUE(Grant(VirtualCurrency, "XX", 1).empty());
    EXPECT_TRUE(Grant(Researcher, "nobody", 1).empty());
    EXPECT_TRUE(Grant(None, "", 1).empty());

    EXPECT_THROW(Grant(RewardType::Resources, "nothing", 1), KeyNotFoundError);
    EXPECT_THROW(Grant(Gacha, "nothing", 1), KeyNotFoundError);
    EXPECT_THROW(Grant(ResearcherByRarity, "Shiny", 1), std::invalid_argument);
    // Equals the number of calls that returned: a skipped reward still sends a celebration
    // command, whereas the three throwing calls add none.
    EXPECT_EQ(celebrations->Asked.size(), 3u);
}

TEST_F(Granting, RecordsACapsuleBeforeItsContents)
{
    std::vector<GachaOpenedEvent> opened;
    MessageBroker::Default()
        ->Receive<GachaOpenedEvent>()
        .Subscribe([&](const GachaOpenedEvent& event) { opened.push_back(event); })
        .AddTo(lifetime);

    std::vector<std::string> entries;
    // Flattens each entry to one line: a dash marks a sub-reward, then comes the id, then the
    // override if there is one, else the quantity. So the capsule reads "first wood", because its
    // entry carries an override, and its science reads "- scientist 50".
    for (const RewardHistory& entry : Grant(Gacha, "first", 1))
        entries.push_back(Format("{0}{1} {2}", entry.IsSubReward ? "- " : "", entry.RewardModel.RewardId,
                                 entry.RewardIdOverride.value_or(ToText(entry.AppliedRewardQty))));
    EXPECT_THAT(entries, ElementsAre("first wood", "- scientist 50", "- RS0001 1"));
    EXPECT_TRUE(Card("RS0001").IsOwned.Value());
    EXPECT_EQ(opened.at(0).GachaId, "first");
    // The event counts just the contents, two here, while the history has three entries because it
    // includes the capsule itself.
    EXPECT_EQ(opened.at(0).Rewards.size(), 2u);

    EXPECT_EQ(Grant(Gacha, "WOOD", 1).front().RewardIdOverride, "");
}

TEST_F(Granting, PaysSurplusCardsInScience)
{
    // The levels take 14 cards in all, and a spare rare card is worth 5 science.
    for (const auto& [held, granted, kept, science] :
         {std::tuple{10, 10.0, 4, 30}, {14, 3.0, 0, 15}, {12, 2.5, 2, 0}, {0, 3.5, 4, 0}}) {
        // Both quantities are reset so that each row stands alone. With 10 held and 10 granted, 4
        // fill up to 14 and the other 6 pay 6 * 5 = 30 science. With 14 held, all 3 are surplus
        // and pay 15. Halves go to the even number: 2.5 cards count as 2 and 3.5 as 4.
        Card("RS0002").Quantity.Set(held);
        game.OnHand("scientist").Set(100);
        const RewardHistory entry = Grant(Researcher, "RS0002", granted).at(0);

        EXPECT_EQ(entry.PreRewardTotal, held);
        EXPECT_EQ(entry.AppliedRewardQty, kept);
        EXPECT_EQ(entry.SoftCurrencyCompensation, science);
        // The science balance is noted whenever cards were already held, even if none is paid: the
        // row with 12 held records 100 beside a compensation of 0. A first win leaves it at 0.
        EXPECT_EQ(entry.PreCompensationSoftCurrency, held > 0 ? 100 : 0);
        EXPECT_EQ(Card("RS0002").Quantity.Value(), held + kept);
        EXPECT_EQ(game.OnHand("scientist").Value(), 100 + science);
    }

    // The last earned supreme researcher is recorded even when its level has already been raised
    // to 3.
    Card("RS0004").Level.Set(3);
    Grant(Researcher, "RS0004", 1);
    EXPECT_EQ(game.Game->LastEarnedSupremeId, "RS0004");
}

TEST_F(Granting, ByRarityPrefersWhoeverCanStillUseCards)
{
    // At level 3 this common researcher can use no more cards, so RS0005 should receive each of
    // the 14 that its levels take.
    Card("RS0001").Level.Set(3);
    for (int grant = 0; grant < 14; ++grant)
        ASSERT_EQ(Grant(ResearcherByRarity, "common", 1).at(0).RewardModel,
                  RewardModel(Researcher, "RS0005", 1));
    // Now neither common researcher can use a card, so both cards turn into science, 1 apiece.
    EXPECT_EQ(Grant(ResearcherByRarity, "common", 2).at(0).SoftCurrencyCompensation, 2);

    // No epic researcher is unlocked at the first rank.
    EXPECT_EQ(Grant(ResearcherByRarity, "Epic", 2).at(0).RewardModel,
              RewardModel(RewardType::Resources, "scientist", 40));
}

TEST_F(Granting, BoostsAndOutputCanBeTakenBack)
{
    // The permanent boost is a counter: 2.5 adds 2 whole boosts, and taking one back leaves 1. The
    // timed one below is a remaining time instead: a grant adds 600 and a removal takes the same
    // 600 off again.
    const auto permanent = game.Game->ExperimentCollection->Get("KEEP");
    Grant(Experiment, "KEEP", 2.5);
    EXPECT_EQ(permanent->RewardCount, 2);
    Remove(Experiment, "KEEP", 1);
    EXPECT_EQ(permanent->RewardCount, 1);

    const auto timed = game.Game->ExperimentCollection->Get("FAST");
    Grant(Experiment, "FAST", 1);
    EXPECT_EQ(timed->TimeRemaining.Value(), 600);
    Remove(Experiment, "FAST", 1);
    EXPECT_EQ(timed->TimeRemaining.Value(), 0);
    // An unknown experiment still yields a history entry, unlike an unknown researcher, which is
    // skipped.
    EXPECT_EQ(Grant(Experiment, "unknown", 1).at(0).PreRewardTotal, 1);

    // Base output is a flat addition to the generator's quantity, so removing the same amount must
    // restore the starting value exactly.
    const double output = game.Generator("angler")->Generate.Qty;
    Grant(GeneratorBaseOutput, "angler", 2);
    EXPECT_EQ(game.Generator("angler")->Generate.Qty, output + 2);
    Remove(GeneratorBaseOutput, "angler", 2);
    EXPECT_EQ(game.Generator("angler")->Generate.Qty, output);
}

// The backend and the login come from the base fixtures, so they are ready when the members below
// are initialised. The saves recorder keeps a reference to the game model, which the base class
// owns and which therefore outlives it.
class Inventory : public Granting {
protected:
    struct Pass final : ISupremePassService {
        void Init() override {}
        void PurchaseSupremePass(Callback<void()>) override {}
        // Counts the notice that a pass was bought; starting a purchase does nothing, so a flow
        // that took that path would leave the count at 0.
        void SupremePassPurchased() override { ++Purchases; }

        int Purchases = 0;
    };

    /// Notes what waited for an answer at each save.
    struct Saves final : ISaveService {
        explicit Saves(const GameModel& game) : game(game) {}

        bool IsSaving() const override { return false; }
        bool IsRebooting() const override { return false; }
        void SetRebooting(bool) override {}
        void SetPreSaveHandler(std::shared_ptr<IPreSaveHandler>) override {}
        void SetLoaded() override {}
        // Stores a copy, because the model's list changes as soon as an answer arrives. The
        // completion callback is dropped, so consuming has to go on without waiting for it.
        void Save(std::function<void()>, SaveLocation) override { Pending.push_back(game.PendingConsumes); }
        void Wipe(bool, std::function<void()>) override {}
        void AddOneTimeListener(std::function<void()>) override {}

        const GameModel& game;
        std::vector<std::vector<PendingConsume>> Pending;
    };

    Inventory()
    {
        container.Borrowed<IPlayFabWrapper>(playFab);
        container.Borrowed<ISupremePassService>(pass);
        container.Borrowed<ISaveService>(saves);
    }

    /// As if the backend had been asked to consume an instance and its answer had been lost.
    PendingConsume AskedBefore(const ItemInstance& instance, bool heard)
    {
        // The request id is what ties a repeated question to the first one, so the pending entry
        // and the call to the backend must carry the same id.
        PendingConsume consume{Encoding::NewGuid(), instance.ItemInstanceId, instance.ItemId,
                               instance.RemainingUses.value_or(0)};
        // Empty callbacks lose the answer: the backend takes the item but the game is never told.
        // With heard false, just the pending entry exists and the item is still there.
        if (heard)
            playFab->ConsumeItem(consume.ItemInstanceId, consume.Count, {}, {}, consume.RequestId);
        Settle();
        game.Game->PendingConsumes.push_back(consume);
        return consume;
    }

    void Give(const std::string& item, int uses)
    {
        backend.Operator().GrantItem(player, StoreItemData::GetPrefix() + item, uses);
    }

    std::shared_ptr<GetUserInventoryResult> Holdings()
    {
        // The callback captures the shared pointer by value, so it keeps its target alive. The
        // result is a snapshot, which tests go on to edit or let go stale on purpose.
        auto holdings = std::make_shared<GetUserInventoryResult>();
        playFab->GetUserInventory([=](const GetUserInventoryResult& result) { *holdings = result; });
        Settle();
        return holdings;
    }

    /// The names of the consumed items in brackets, or "error".
    std::string Consume(ConsumePlayFabInventoryAndGrantRewardsCommand cmd = {})
    {
        // Both callbacks append to one string, so a second call or a mix of success and error
        // would show up, as in "[]error". It stays blank if neither is called. Settle must come
        // before the return, since the callbacks refer to this local.
        std::string outcome;
        cmd.OnItemsConsumed = [&](const std::vector<std::shared_ptr<StoreItemData>>& items) {
            outcome += "[";
            for (const auto& item : items)
                outcome += item->InternalId() + ";";
            outcome += "]";
        };
        cmd.OnError = [&](const PlayFabError&) { outcome += "error"; };
        container.Resolve<ICommandHandler<ConsumePlayFabInventoryAndGrantRewardsCommand>>()->Handle(cmd);
        Settle();
        return outcome;
    }

    std::shared_ptr<Pass> pass = std::make_shared<Pass>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>(*game.Game);
    const std::string player = LogIn();
};

TEST_F(Inventory, PaysEachUseOnceAndLeavesUnknownItems)
{
    Give("gold_small", 3);
    Give("from_the_future", 1);
    Give("pass", 1);

    EXPECT_EQ(Consume({.DoNotGrantVirtualCurrency = true}), "[gold_small;pass;]");
    EXPECT_EQ(Consume(), "[]");
    // Three uses at 100 each on top of the 5 at the start. The flag against virtual currency does
    // not hold back this item's gold, and the second consume finds nothing left to pay.
    EXPECT_EQ(game.OnHand("gold").Value(), 305);
    EXPECT_EQ(pass->Purchases, 1);
    EXPECT_TRUE(celebrations->Asked.empty());
    EXPECT_THAT(Holdings()->Inventory,
                ElementsAre(testing::Field(&ItemInstance::ItemId, testing::EndsWith("from_the_future"))));
}

TEST_F(Inventory, LinesSeveralRewardsUpOnATrack)
{
    // Replaces the rewards of the item in this test's balance, with a mix of types in an order
    // that differs from the one expected on the track.
    game.Balance->StoreItemDataCollection->Get(StoreItemData::GetPrefix() + "starter")->Rewards = {
        {VirtualCurrency, "SC", 100},
        {RewardType::Resources, "gold", 1},
        {Gacha, "wood", 1.5},
        {RewardType::Resources, "turnip", 1}};
    const auto lastTrack = [&] {
        std::string ids;
        for (const RewardModel& reward : celebrations->Asked.back().ShowRewardTrackCommand->ClaimableRewards)
            ids += reward.RewardId + " ";
        return ids;
    };

    Give("starter", 2);
    Consume();
    // Each unit becomes an entry of its own. The 1.5 capsules are rounded for each use before
    // multiplying: two uses show 2 * 2 = 4, not 3. Resources come first, then capsules, then
    // currency.
    EXPECT_EQ(lastTrack(), "turnip turnip gold gold wood wood wood wood SC SC ");

    Give("starter", 1);
    Consume({.DoNotGrantVirtualCurrency = true});
    // The flag takes the currency off the track as well, and the rest keep their order.
    EXPECT_EQ(lastTrack(), "turnip gold wood wood ");

    Give("science_small", 1);
    Consume();
    // An item with a single reward is celebrated without a track.
    EXPECT_FALSE(celebrations->Asked.back().ShowRewardTrackCommand);
}

TEST_F(Inventory, StopsAtTheFirstErrorAndKeepsWhatWasGranted)
{
    Give("gold_small", 1);
    Give("science_small", 1);
    Give("pass", 1);
    const auto holdings = Holdings();
    // The backend does not know this instance, so it refuses the second consume, while the first
    // has already been paid by then.
    holdings->Inventory.at(1).ItemInstanceId = "gone";

    EXPECT_EQ(Consume({.UseThisInventoryInsteadOfRetrievingFromPlayFab = holdings}), "error");
    EXPECT_EQ(game.OnHand("gold").Value(), 105);
    EXPECT_EQ(game.OnHand("scientist").Value(), 0);
    // The refused item and the pass are both still on the backend: after the error the third item
    // is not even tried.
    EXPECT_EQ(Holdings()->Inventory.size(), 2u);
    // The backend has said that it cannot be done, so it is not asked again.
    EXPECT_TRUE(game.Game->PendingConsumes.empty());
}

TEST_F(Inventory, SavesEachConsumeBeforeTheBackendHearsOfItAndForgetsItWithTheGrant)
{
    Give("gold_small", 1);
    backend.Operator().GrantCurrency(player, "CG", 40);
    const auto holdings = Holdings();

    EXPECT_EQ(Consume({.UseThisInventoryInsteadOfRetrievingFromPlayFab = holdings}), "[gold_small;]");
    // One save for the item and one for the 40 units of currency. Each list holds a single entry,
    // so the first consume was forgotten, along with its grant, before the second was saved.
    ASSERT_EQ(saves->Pending.size(), 2u);
    EXPECT_THAT(saves->Pending[0], ElementsAre(testing::Field(&PendingConsume::ItemInstanceId,
                                                              holdings->Inventory.at(0).ItemInstanceId)));
    EXPECT_THAT(saves->Pending[1], ElementsAre(testing::Field(&PendingConsume::Count, 40)));
    EXPECT_NE(saves->Pending[0][0].RequestId, saves->Pending[1][0].RequestId);
    EXPECT_TRUE(game.Game->PendingConsumes.empty());
    // 5 at the start, 100 from the item and 40 from the currency, which pays one gold a unit.
    EXPECT_EQ(game.OnHand("gold").Value(), 145);
}

TEST_F(Inventory, AsksAgainWhatWasNeverAnsweredAndPaysItOnce)
{
    Give("gold_small", 1);
    Give("science_small", 1);
    Give("pass", 1);
    const auto holdings = Holdings();
    // The backend took the first, never heard of the second, and has lost the third.
    AskedBefore(holdings->Inventory.at(0), true);
    AskedBefore(holdings->Inventory.at(1), false);
    // The backend will refuse this instance. Such a refusal drops the pending entry without an
    // error, unlike one for an item that is being consumed for the first time.
    AskedBefore({.ItemId = StoreItemData::GetPrefix() + "pass", .ItemInstanceId = "gone", .RemainingUses = 1},
                false);
    holdings->Inventory.pop_back();

    // The holdings were read before the first was taken, and still list it.
    EXPECT_EQ(Consume({.UseThisInventoryInsteadOfRetrievingFromPlayFab = holdings}),
              "[gold_small;science_small;]");
    EXPECT_TRUE(game.Game->PendingConsumes.empty());
    EXPECT_EQ(game.OnHand("gold").Value(), 105);
    EXPECT_EQ(game.OnHand("scientist").Value(), 500);

    // The real pass was missing from the edited holdings, so it is consumed now, from freshly read
    // ones, and nothing else is paid again.
    EXPECT_EQ(Consume(), "[pass;]");
    EXPECT_EQ(game.OnHand("gold").Value(), 105);
    EXPECT_EQ(game.OnHand("scientist").Value(), 500);
}

TEST_F(Inventory, KeepsAnUnansweredItemOfTheOtherGameForTheGameThatSellsIt)
{
    // Bought in a voyage whose answer was lost, and the player has sailed home since.
    Give("from_the_future", 1);
    const ItemInstance chest = Holdings()->Inventory.at(0);
    const PendingConsume asked = AskedBefore(chest, true);

    EXPECT_EQ(Consume(), "[]");
    // The balance does not list this item yet, so its rewards are unknown. The entry must stay
    // unchanged, request id included, because the backend no longer holds the item and the entry
    // is all that is left to claim it by.
    EXPECT_THAT(game.Game->PendingConsumes, ElementsAre(asked));

    // Back on the voyage, whose balance sells it.
    auto item = std::make_shared<StoreItemData>(
        *game.Balance->StoreItemDataCollection->Get(StoreItemData::GetPrefix() + "gold_small"));
    // The copy keeps the rewards of gold_small under the new id, which explains the 100 gold
    // below.
    item->SetInternalId("from_the_future");
    game.Balance->StoreItemDataCollection->Add(item);
    EXPECT_EQ(Consume(), "[from_the_future;]");
    EXPECT_TRUE(game.Game->PendingConsumes.empty());
    EXPECT_EQ(game.OnHand("gold").Value(), 105);
    EXPECT_EQ(Consume(), "[]");
    EXPECT_EQ(game.OnHand("gold").Value(), 105);
}

TEST_F(Inventory, PaysCompensationOnlyWhenTheBackendGivesItUp)
{
    backend.Operator().GrantCurrency(player, "CG", 40);
    const auto holdings = Holdings();
    const auto stale = Holdings();

    EXPECT_EQ(Consume({.UseThisInventoryInsteadOfRetrievingFromPlayFab = holdings}), "[]");
    // The result passed in is updated in place, so reusing it cannot claim the same 40 again. The
    // second snapshot still says 40, but the backend has none left to give up, so gold stays at 5
    // + 40 and no error is reported.
    EXPECT_EQ(holdings->VirtualCurrency.at("CG"), 0);
    EXPECT_EQ(Consume({.UseThisInventoryInsteadOfRetrievingFromPlayFab = stale}), "[]");
    EXPECT_EQ(game.OnHand("gold").Value(), 45);
    EXPECT_EQ(celebrations->Asked.at(0).History.at(0).RewardOrigin, RewardOrigin::Support);
}

} // namespace
} // namespace Tovrik
