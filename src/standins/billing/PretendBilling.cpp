/*
 * Prices the catalogue's real-money items in dollars and turns a purchase into a question to the
 * player. Purchase opens a BillingSheet, whose answer comes back to OnAnswer; a yes goes on to the
 * backend, and the outcome leaves through PurchaseSuccess or PurchaseFail. Callbacks handed to the
 * sheet and the backend capture this object, so they are wrapped by its lifetime guard.
 */
#include "standins/billing/PretendBilling.h"

#include "core/NumberFormat.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "runtime/Rounding.h"
#include "runtime/Scheduler.h"

namespace Tovrik {
namespace {

using CurrencyCodes::REAL_MONEY;

/// Seconds for which the buy button ignores the second half of a double tap.
constexpr double BUY_BLOCKED_DELAY = 0.4;

} // namespace

PretendBilling::PretendBilling(std::shared_ptr<IPlayFabWrapper> playFab,
                               std::shared_ptr<INavigationService> navigation)
    : playFab(std::move(playFab)), navigation(std::move(navigation))
{}

Observable<Unit> PretendBilling::ProcessCatalog(const CatalogStoreItems& catalogStore)
{
    for (const CatalogStoreItemPtr& item : catalogStore) {
        if (!item->StoreItem.VirtualCurrencyPrices.contains(REAL_MONEY))
            continue;
        // The price is in cents: 499 becomes 4.99 dollars. Items without a real-money price were
        // skipped above and keep their metadata as it was.
        const double dollars = item->PriceIn(REAL_MONEY) / 100.0;
        item->Metadata = ProductMetadata{"$" + NumberFormat::Grouped(dollars, 2), "USD", dollars};
    }
    IsInitialized.Set(true);
    return Observable<Unit>::Return({});
}

void PretendBilling::Purchase(const CatalogStoreItemPtr& item, const std::string&)
{
    const bool asked = navigation->CreateModal<BillingSheet>().IfOpened([&](BillingSheet& sheet) {
        sheet.Wire(*item, lifetime.Guard([this, item](bool agreed) { OnAnswer(item, agreed); }));
    });
    // With no sheet there is nobody to answer, so the purchase ends as cancelled instead of
    // leaving its caller without a result.
    if (!asked)
        OnAnswer(item, false);
}

void PretendBilling::OnAnswer(const CatalogStoreItemPtr& item, bool agreed)
{
    auto fail = lifetime.Guard([this, item](const PlayFabError& error) {
        PurchaseFail.OnNext({item, REAL_MONEY, error});
    });
    if (!agreed)
        return fail(PlayFabError{.ErrorMessage = USER_CANCELLED_PURCHASE});

    const auto succeed = [this, item](const PurchaseItemResult& result) {
        // The first granted item's instance id serves as the receipt, which is empty if the result
        // lists no items.
        const std::string receipt = result.Items.empty() ? "" : result.Items.front().ItemInstanceId;
        PurchaseSuccess.OnNext({item, REAL_MONEY, std::nullopt, TransactionDetails{receipt, item->ItemId}});
    };
    // The backend is sent the price in cents, not the dollars made for display.
    playFab->PurchaseItem(item->ItemId, item->CatalogItem.CatalogVersion, REAL_MONEY,
                          Saturate<int>(item->PriceIn(REAL_MONEY)), lifetime.Guard(succeed), fail);
}

void BillingSheet::Wire(const CatalogStoreItem& item, Callback<void(bool)> answer)
{
    onAnswer = std::move(answer);
    txt_Item->SetText(item.CatalogItem.DisplayName);
    txt_Price->SetText(item.LocalizedPrice());
    CloseOnClick(btn_Cancel);
    btn_Buy->Clicked()
        .SkipUntil(Scheduler::Timer(TimeSpan::FromSeconds(BUY_BLOCKED_DELAY)))
        .Subscribe([this] { CloseWith([this] { Answer(true); }); })
        .AddTo(Lifetime());
}

// Closing counts as a no, but it gets through only if the sheet has not answered yet.
void BillingSheet::CloseModal()
{
    ModalBase::CloseModal();
    Answer(false);
}

void BillingSheet::Answer(bool agreed)
{
    // The callback is taken out before it is called, so any further answer finds an empty one and
    // is dropped.
    if (const Callback<void(bool)> answer = std::exchange(onAnswer, {}))
        answer(agreed);
}

} // namespace Tovrik
