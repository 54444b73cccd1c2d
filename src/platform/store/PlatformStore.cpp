/*
 * Picks one extension for real money and one for every other currency, loads the catalogue after a
 * login and routes purchases to them. The constructor wires the extensions' results into the
 * store's own subjects; each login then runs sign-in, the joining of catalogue and store listing,
 * and the extensions' processing in that order before the ready stream fires. The joined items sit
 * in a list and a map that share pointers, and a purchase recognises its answer by comparing those
 * pointers.
 */
#include "platform/store/PlatformStore.h"

#include "core/logging/QelLogger.h"
#include "platform/account/IPlatformAccount.h"
#include "runtime/Combine.h"

namespace Tovrik {

PlatformStore::PlatformStore(std::shared_ptr<IPlayFabWrapper> playFab,
                             std::shared_ptr<IPlatformAccount> account,
                             std::vector<std::shared_ptr<IPlatformStoreExtension>> available)
    : playFab(std::move(playFab)), account(std::move(account)), logger(QelLogger::GetLogger<PlatformStore>())
{
    logger.Info("Initializing [{0}]", "PlatformStore");
    ChooseExtensions(available);
    onPurchaseSuccess
        .Subscribe([this](const PurchaseEvent& event) { onPurchaseSuccessHistory.OnNext(event); })
        .AddTo(disposables);
    // The parameter `account` hides the member and has already been moved from, so the member must
    // be reached through `this`.
    this->account->OnLogin()
        .Subscribe([this](const LoginResult& login) { OnLogin(login); })
        .AddTo(disposables);
    logger.Info("Initialized");
}

void PlatformStore::ChooseExtensions(const std::vector<std::shared_ptr<IPlatformStoreExtension>>& available)
{
    for (const auto& [priority, extension] :
         Helper::GetAvailableInstances(available, Helper::GetPlatformType())) {
        // Any currency type but `Real` falls into the virtual slot. The first extension returned
        // for a slot keeps it; later ones are skipped before they are wired, so the store never
        // hears their events.
        auto& chosen = extension->CurrencyType() == CurrencyType::Real ? realMoney : virtualCurrency;
        if (chosen)
            continue;
        chosen = extension;
        chosen->PurchaseSuccess
            .Subscribe([this](const PurchaseEvent& event) { onPurchaseSuccess.OnNext(event); })
            .AddTo(disposables);
        chosen->PurchaseFail.Subscribe([this](const PurchaseEvent& event) { onPurchaseFail.OnNext(event); })
            .AddTo(disposables);
    }
    // Only the real-money extension drives this flag; without one it keeps its initial value.
    if (realMoney)
        realMoney->IsInitialized.BindTo(isInitialized).AddTo(disposables);
}

void PlatformStore::OnLogin(const LoginResult& login)
{
    const auto signIn = [this, login](IPlatformStoreExtension& extension) {
        return extension.OnLogin(*this, login);
    };
    const auto join = [this](const std::vector<CatalogItem>& catalog, const std::vector<StoreItem>& store) {
        ProcessCatalogAndStore(catalog, store);
        return Unit();
    };
    const auto process = [this](IPlatformStoreExtension& extension) {
        return extension.ProcessCatalog(catalogStore);
    };

    // `Concat` holds each stage back until the one before has ended, so `process` sees the
    // catalogue that `join` has filled. The hooks replay, so they may be filled during sign-in,
    // before the join listens. `Last` leaves one signal for the whole chain.
    OnEachExtension(signIn)
        .Concat(CombineLatest(join, catalogHook.First(), storeHook.First()))
        .Concat(OnEachExtension(process))
        .Last()
        .Subscribe([this] { ready.OnNext(catalogStore); },
                   [this](const std::exception_ptr& error) {
                       logger.Error("Error initializing PlatformStore: [{0}]", MessageOf(error));
                       onInitializationError.OnNext(error);
                   })
        .AddTo(disposables);
}

Observable<Unit>
PlatformStore::OnEachExtension(Callback<Observable<Unit>(IPlatformStoreExtension&)> step) const
{
    std::vector<Observable<Unit>> steps;
    // `Defer` delays the call of a step until its turn, virtual currency first. `First` ends a
    // step at its first value, so a stream that stays open cannot block the next one.
    for (const auto& extension : {virtualCurrency, realMoney})
        if (extension)
            steps.push_back(Observable<Unit>::Defer([step, extension] { return step(*extension).First(); }));
    return Concat(steps);
}

void PlatformStore::ProcessCatalogAndStore(const std::vector<CatalogItem>& catalog,
                                           const std::vector<StoreItem>& store)
{
    logger.Debug("Catalog and store received, processing...");
    for (const StoreItem& entry : store) {
        const auto record = std::ranges::find(catalog, entry.ItemId, &CatalogItem::ItemId);
        if (record == catalog.end())
            throw KeyNotFoundError("The store item [" + entry.ItemId + "] is not in the catalogue");
        const auto item = std::make_shared<CatalogStoreItem>();
        item->ItemId = record->ItemId;
        item->CatalogItem = *record;
        item->StoreItem = entry;
        if (!storeMap.emplace(item->ItemId, item).second)
            throw std::invalid_argument("The store lists [" + entry.ItemId + "] twice");
        catalogStore.push_back(item);
    }
}

void PlatformStore::Purchase(const std::string& itemId, const std::string& currencyCode,
                             PurchaseCallback onSuccess, PurchaseCallback onError)
{
    // An unknown id is answered through `onError` alone, with a null item; the start and fail
    // streams do not hear of it.
    if (const auto found = storeMap.find(itemId); found != storeMap.end())
        Purchase(found->second, currencyCode, std::move(onSuccess), std::move(onError));
    else if (onError)
        onError({nullptr, currencyCode,
                 PlayFabError{PlayFabErrorCode::ItemNotFound, "Unable to find item [" + itemId + "]"}});
}

void PlatformStore::Purchase(const CatalogStoreItemPtr& item, const std::string& currencyCode,
                             PurchaseCallback onSuccess, PurchaseCallback onError)
{
    logger.Debug("Attempting to purchase CatalogItem [{0}] with currency [{1}]", item->ItemId, currencyCode);
    // Listening must begin before the purchase does, since an answer can arrive inside the calls
    // below, as it does when the slot is empty.
    onPurchaseSuccess.Merge(onPurchaseFail)
        .First([item](const PurchaseEvent& event) { return event.Item == item; })
        .Subscribe([onSuccess, onError](const PurchaseEvent& event) {
            if (const PurchaseCallback& answer = event.Error ? onError : onSuccess)
                Guarded([&] { answer(event); });
            // Set after the callback, which therefore runs before this purchase has marked the
            // item.
            if (!event.Error)
                event.Item->Purchased.Set(true);
        })
        .AddTo(disposables);

    onPurchaseStart.OnNext({item, currencyCode});
    // Any code other than real money goes to the virtual extension; the failure below arises only
    // when the chosen slot is empty.
    if (const auto& extension = currencyCode == CurrencyCodes::REAL_MONEY ? realMoney : virtualCurrency)
        extension->Purchase(item, currencyCode);
    else
        onPurchaseFail.OnNext({item, currencyCode,
                               PlayFabError{PlayFabErrorCode::InvalidCurrencyCode,
                                            "Unable to find currency code [" + currencyCode + "]"}});
}

} // namespace Tovrik
