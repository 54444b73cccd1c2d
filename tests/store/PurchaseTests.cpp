#include "model/economy/GeneratorModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "store/StoreFixture.h"
#include "store/catalogue/InitializePlatformStoreCommandHandler.h"
#include "store/catalogue/SegmentService.h"
#include "store/catalogue/StoreController.h"

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Catalogue, StatesTheBundledCurrenciesAndDoesNotSellLegacyItems)
{
    const auto pack = std::make_shared<StoreItemData>();
    pack->SetInternalId("pack");
    pack->Rewards = {{RewardType::VirtualCurrency, "GO", 100},
                     {RewardType::VirtualCurrency, "SC", 2.9},
                     {RewardType::VirtualCurrency, "GO", 50},
                     {RewardType::VirtualCurrency, "TH", 1},
                     {RewardType::Resources, "GO", 7}};
    const auto old = std::make_shared<StoreItemData>();
    old->SetInternalId("old");
    old->ItemClass = ItemClass::Legacy;
    StoreItemDataCollection items;
    items.AddRange({old, pack});

    const auto catalog = InitializePlatformStoreCommandHandler::GenerateCatalog(items);
    EXPECT_EQ(catalog.at(1).Bundle.BundledVirtualCurrencies,
              (CurrencyAmounts{{"GO", 150}, {"GB", 150}, {"SC", 2}}));
    EXPECT_THAT(InitializePlatformStoreCommandHandler::GenerateStore(catalog),
                ElementsAre(testing::Field(&StoreItem::ItemId, pack->ItemId)));
}

using Purchase = StoreFixture;

TEST_F(Purchase, TakesTheExactPriceAndSurvivesACrash)
{
    const auto item = Item("scientist_small");
    item->StoreItem.VirtualCurrencyPrices = {{"GO", 500}, {"XX", 1}};
    std::vector<PlayFabErrorCode> errors;
    const auto buy = [&](const char* currency) {
        Resolve<IPlatformStore>()->Purchase(
            item, currency, {}, [&](const PurchaseEvent& event) { errors.push_back(event.Error->Error); });
    };

    OnHand("gold").Set(499);
    buy("GO");
    buy("XX");
    EXPECT_THAT(errors,
                ElementsAre(PlayFabErrorCode::InsufficientFunds, PlayFabErrorCode::InvalidCurrencyCode));
    EXPECT_EQ(OnHand("gold").Value(), 499);
    EXPECT_EQ(OnHand("scientist").Value(), 0);

    OnHand("gold").Set(500);
    buy("GO");
    Step();
    Kill();
    Boot();
    EXPECT_EQ(OnHand("gold").Value(), 0);
    EXPECT_EQ(OnHand("scientist").Value(), 500);
    EXPECT_EQ(Model().PurchaseHistory.size(), 1u);
    EXPECT_EQ(Model().Stats->At(StatisticNames::SCIENCE_PURCHASED)->Value(), 500);
}

TEST_F(Purchase, AsksFirstAndIgnoresATapThatComesTooSoon)
{
    OnHand("gold").Set(50);
    Resolve<StoreController>()->PurchaseItem(Item("scientist_small"), "GO");
    Advance(0.3);
    Tap("btn_Confirm");
    EXPECT_EQ(OnHand("gold").Value(), 50);
    Advance(0.2);
    Press("btn_Confirm");
    EXPECT_EQ(OnHand("gold").Value(), 0);
    EXPECT_FALSE(AnyModal());
}

TEST_F(Purchase, OfAStoredTimeWarpIsSavedUsedUp)
{
    OnHand("timehack_1").Set(1);
    OnHand("turnip").Set(0);
    Model().GeneratorCollection->Get("farmer")->CurrentState.Set(GeneratorState::Running);
    const auto stored = Model().Resources->ById("timehack_1");
    Resolve<StoreController>()->ConsumeItem(stored, IdOf("timehack_1"), "", "");
    Advance(0.6);
    Press("btn_Confirm");
    EXPECT_EQ(OnHand("timehack_1").Value(), 0);
    ASSERT_GT(OnHand("turnip").Value(), 0);

    // The warp saves the hour it brings; the warp itself must be gone from that save.
    Kill();
    Boot();
    EXPECT_EQ(OnHand("timehack_1").Value(), 0);
    EXPECT_GT(OnHand("turnip").Value(), 0);
}

TEST_F(Purchase, ShowsAFailureAsPlainText)
{
    const std::string message = "<size=200>No</size> <link=x>way</link>";
    for (const auto& extension : Scenes::CurrentContainer().ResolveAll<IPlatformStoreExtension>())
        extension->PurchaseFail.OnNext({Item("gold_pile"), "RM", PlayFabError{.ErrorMessage = message}});
    WaitFor("PopupModal");
    EXPECT_EQ(TextOf("PopupModal/txt_Message"), message);
}

TEST_F(Purchase, ForRealMoneyIsDeliveredBeforeItsBuyerHearsOfIt)
{
    std::vector<double> goldAtSuccess;
    const double before = OnHand("gold").Value();
    const auto buy = [&] {
        Resolve<IStoreItemService>()->PurchaseItem(Item("gold_pile"), "RM", {},
                                                   [&] { goldAtSuccess.push_back(OnHand("gold").Value()); });
        Advance(0.6);
    };

    buy();
    EXPECT_THAT(TextOf("BillingSheet"), HasSubstr("$1.99"));
    PressBack();
    EXPECT_FALSE(AnyModal());

    buy();
    Press("BillingSheet/btn_Buy");
    EXPECT_THAT(goldAtSuccess, ElementsAre(before + 100));
    EXPECT_FALSE(AnyModal());
    EXPECT_EQ(Resolve<PurchaseHistoryService>()->TotalRMSpend.Value(), 199);
}

TEST_F(Purchase, CutOffByACrashIsGrantedOnceAtTheNextStart)
{
    // Also for a player whose old inventory has yet to be revoked.
    for (const std::uint8_t revoked : {0, 1}) {
        Model().Flags.Set("old.inventory.consumed", revoked);
        OnHand("gold").Set(0);
        Save();
        bool paid = false;
        const Subscription watching =
            Resolve<IPlatformStore>()->OnPurchaseSuccess().Subscribe([&] { paid = true; });
        Resolve<IPlatformStore>()->Purchase(IdOf("gold_pile"), "RM");
        Advance(0.6);
        Tap("BillingSheet/btn_Buy");
        WaitUntil([&] { return paid; });
        ASSERT_EQ(OnHand("gold").Value(), 0);

        for (int start = 0; start < 2; ++start) {
            Kill();
            Boot();
            Advance(1);
            EXPECT_EQ(OnHand("gold").Value(), 100) << "start " << start << ", revoked " << int{revoked};
        }
    }
}

TEST_F(Purchase, OfABundleCanBeTriedAgainAfterItsSheetWasRefused)
{
    int completed = 0;
    const PurchaseBundleCommand command{Item("weekend_time"), [&] { ++completed; }};
    RefuseModals();
    Send(command);
    RefuseModals(false);

    Send(command);
    Send(command);
    Advance(0.6);
    Press("BillingSheet/btn_Buy");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(OnHand("timehack_24").Value(), 1);
}

class Help : public StoreFixture {
protected:
    void Ask(double science, double gold)
    {
        Resolve<BalanceModel>()->MiscBalance.HardToSoftCurrencyConversionRatio = 3;
        OnHand("scientist").Set(science);
        OnHand("gold").Set(gold);
        Send(ShowInsufficientCurrencyCommand{
            "SC", 100, [this](TargetHeaders) { outcomes.push_back("store"); },
            [this] { outcomes.push_back("complete"); }, [this] { outcomes.push_back("cancelled"); }});
        Advance(0.5);
    }

    std::vector<std::string> outcomes;
};

TEST_F(Help, SellsTheMissingScienceRoundedUp)
{
    for (const double science : {20.0, 20.5}) {
        outcomes.clear();
        Ask(science, 27);
        EXPECT_EQ(TextOf("txt_SoftCurrencyReward"), "80");
        EXPECT_EQ(TextOf("txt_HCCost"), "27");
        Tap("btn_Purchase");
        EXPECT_EQ(OnHand("scientist").Value(), science + 80);
        EXPECT_EQ(OnHand("gold").Value(), 0);
        Advance(1.1);
        EXPECT_THAT(outcomes, ElementsAre());
        Advance(0.6);
        EXPECT_THAT(outcomes, ElementsAre("complete"));
        EXPECT_FALSE(AnyModal());
    }
}

TEST_F(Help, ClosesOnlyItsOwnModals)
{
    Ask(20, 27);
    const Subscription intruder = Resolve<IPlatformStore>()->OnPurchaseStart().Subscribe(
        [] { Resolve<INavigationService>()->CreateModal("Prefabs/Modals/LeaveGameConfirmationModal"); });
    Tap("btn_Purchase");
    Advance(2);
    EXPECT_TRUE(IsShown("LeaveGameConfirmationModal"));
    EXPECT_FALSE(IsShown("LoadingModal"));
    EXPECT_FALSE(IsShown("InsufficientSoftCurrencyModal"));
}

TEST_F(Help, ReportsEachWayOutOnce)
{
    Ask(20, 26);
    Press("btn_Purchase");
    EXPECT_FALSE(IsShown("InsufficientSoftCurrencyModal"));
    Press("InsufficientGoldModal/btn_Close");

    Ask(20, 26);
    Press("btn_Purchase");
    Press("InsufficientGoldModal/btn_Store");

    Ask(20, 26);
    PressBack();

    RefuseModals();
    Ask(20, 26);
    EXPECT_THAT(outcomes, ElementsAre("cancelled", "store", "cancelled", "cancelled"));
    EXPECT_EQ(OnHand("gold").Value(), 26);
}

} // namespace
} // namespace Tovrik
