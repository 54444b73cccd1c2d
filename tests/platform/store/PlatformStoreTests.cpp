/*
 * Checks how PlatformStore joins a catalog with a store list and sells the result through one of
 * several extensions. Catalog and list are fed in by hand through the store's hooks; the store
 * becomes ready when it has both and the player is signed in. Purchases go to the extension with
 * the highest priority, and their outcomes come back through callbacks and a history. The last
 * test covers the shortening of version texts.
 */
#include "platform/store/PlatformStore.h"

#include "support/BackendFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

// An extension that completes each sale at once and counts it, so a test can tell which one was
// chosen.
struct Till final : IPlatformStoreExtension {
    explicit Till(int priority) : Priority(priority) {}

    int EnabledForPlatform(PlatformType) const override { return Priority; }
    // The type needs its namespace here, as the method of the same name hides it inside the class.
    Tovrik::CurrencyType CurrencyType() const override { return CurrencyType::Virtual; }
    Observable<Unit> OnLogin(IPlatformStore&, const LoginResult&) override
    {
        return Observable<Unit>::Return({});
    }
    Observable<Unit> ProcessCatalog(const CatalogStoreItems&) override
    {
        return Observable<Unit>::Return({});
    }
    void Purchase(const CatalogStoreItemPtr& item, const std::string& currency) override
    {
        ++Sales;
        PurchaseSuccess.OnNext({item, currency});
    }

    int Priority;
    int Sales = 0;
};

class Facade : public BackendFixture {
protected:
    void Open(const std::vector<CatalogItem>& catalog, const std::vector<StoreItem>& listed)
    {
        // Replaces an earlier store, so a test may open several in turn; `timesReady` keeps
        // counting across them.
        store.emplace(playFab, account,
                      std::vector<std::shared_ptr<IPlatformStoreExtension>>(tills.begin(), tills.end()));
        // Subscribed before the hooks are fed, so that a store that gets ready at once is counted
        // too.
        store->Ready().Subscribe([this] { ++timesReady; }).AddTo(store->Lifetime());
        store->CatalogHook().OnNext(catalog);
        store->StoreHook().OnNext(listed);
    }

    // Two extensions share the top priority of 10. The test expects the sale at index 2, the first
    // of them.
    const std::vector<std::shared_ptr<Till>> tills{std::make_shared<Till>(0), std::make_shared<Till>(-1),
                                                   std::make_shared<Till>(10), std::make_shared<Till>(10)};
    std::optional<PlatformStore> store;
    int timesReady = 0;
};

TEST_F(Facade, JoinsInStoreOrderOnceSignedInAndSellsThroughTheBestExtension)
{
    // The catalog runs B, A, C and the list A, B. The joined store follows the list, and C is left
    // out as it is not listed.
    Open({{"B"}, {"A"}, {"C"}}, {{"A"}, {"B"}});
    EXPECT_EQ(timesReady, 0);
    LogIn();
    // A list that arrives after the store is ready changes nothing: neither the count nor the
    // joined items.
    store->StoreHook().OnNext({{"C"}});
    EXPECT_EQ(timesReady, 1);
    EXPECT_THAT(store->CatalogStore(), ElementsAre(Pointee(Field(&CatalogStoreItem::ItemId, "A")),
                                                   Pointee(Field(&CatalogStoreItem::ItemId, "B"))));

    std::vector<PlayFabErrorCode> outcomes;
    // Serves as success callback, failure callback and history observer alike, so all outcomes
    // land in one list in order.
    const auto note = [&](const PurchaseEvent& event) {
        outcomes.push_back(event.Error ? event.Error->Error : PlayFabErrorCode::Success);
    };
    store->Purchase("A", "GO", note, note);
    store->Purchase("C", "GO", note, note);
    store->Purchase("B", "RM", note, note);
    // The history replays the one successful sale on subscribing, which adds the last Success to
    // the outcomes.
    store->OnPurchaseSuccessHistory().Subscribe(note).Dispose();
    using enum PlayFabErrorCode;
    EXPECT_THAT(outcomes, ElementsAre(Success, ItemNotFound, InvalidCurrencyCode, Success));
    EXPECT_EQ(tills[2]->Sales, 1);
    EXPECT_TRUE(store->StoreMap().at("A")->Purchased.Value());
    EXPECT_FALSE(store->StoreMap().at("B")->Purchased.Value());
}

TEST_F(Facade, NeverGetsReadyWithAFaultyStoreList)
{
    // Signing in first leaves the list as the one thing that can keep the store from getting
    // ready.
    LogIn();
    // The first list names A twice; the second names "a", which does not match the catalog's "A",
    // as case counts.
    for (const std::vector<StoreItem>& listed :
         {std::vector<StoreItem>{{"A"}, {"A"}}, std::vector<StoreItem>{{"a"}}}) {
        Open({{"A"}}, listed);
        bool failed = false;
        // Subscribes after the failure has happened, so the error must be kept for late observers.
        store->OnInitializationError().Subscribe([&] { failed = true; }).Dispose();
        EXPECT_TRUE(failed);
    }
    EXPECT_EQ(timesReady, 0);
}

TEST(Version, IsCutToItsFirstTwoParts)
{
    EXPECT_EQ(Helper::GetMajorMinorVersion("1.2.3.4"), "1.2");
    EXPECT_EQ(Helper::GetMajorMinorVersion("3.14"), "3.14");
    // A single part has no minor version to show, so the placeholder is returned.
    EXPECT_EQ(Helper::GetMajorMinorVersion("7"), "<unknown>");
}

} // namespace
} // namespace Tovrik
