/*
 * Helps a player who cannot pay. A lack of gold opens a modal that leads to the store; a lack of
 * the soft currency opens an offer of just the missing amount, priced in gold. Buying that pack
 * goes through the store item service, grants the science and, after a short delay, runs the
 * sender's completion callback. If the gold for the pack is lacking too, the offer gives way to
 * the gold help with the same command.
 */
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/rewards/RewardCommands.h"
#include "model/store/StoreEvents.h"
#include "model/store/StoreItemData.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"
#include "runtime/Scheduler.h"
#include "store/catalogue/IStoreItemService.h"
#include "store/catalogue/StoreCommandHandlers.h"
#include "store/catalogue/views/InsufficientCurrencyViews.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

#include <cmath>

namespace Tovrik {
namespace {

using Handler = ShowInsufficientCurrencyCommandHandler;
using ModalAction = InsufficientCurrencyPurchaseEvent::ModalAction;

void Report(ModalAction action, const std::string& currency)
{
    MessageBroker::Default()->Publish(InsufficientCurrencyPurchaseEvent{action, currency});
}

void CallIfSet(const Callback<void()>& callback)
{
    if (callback)
        callback();
}

// The command is copied into both closures because they run after this call has returned. Going to
// the store does not run the cancelled handler; closing the modal does, and so does failing to
// open it.
void ShowGoldHelp(INavigationService& navigation, const ShowInsufficientCurrencyCommand& cmd)
{
    const auto toStore = [cmd] {
        Report(ModalAction::ShowStore, ResourceConstants::GOLD_ID);
        if (cmd.ShowStoreHandler)
            cmd.ShowStoreHandler(TargetHeaders::Gold);
    };
    const auto closed = [cmd] {
        Report(ModalAction::Closed, ResourceConstants::GOLD_ID);
        CallIfSet(cmd.CancelledHandler);
    };
    if (!navigation.CreateModal<InsufficientGoldView>().IfOpened([&](InsufficientGoldView& modal) {
            modal.WireData(Resources::GetByCurrency(CurrencyCodes::GOLD)->Singular, toStore, closed);
        }))
        CallIfSet(cmd.CancelledHandler);
}

/// It is not in the balance, and never in the catalogue.
CatalogStoreItemPtr BuildJustEnoughPack(int science, float sciencePerGold)
{
    // Rounded up to whole gold: 1000 science at 300 per gold comes to 3.33 and costs 4. The pack
    // still holds 1000.
    const auto gold = Saturate<std::uint32_t>(std::ceil(static_cast<float>(science) / sciencePerGold));
    auto pack = std::make_shared<CatalogStoreItem>();
    pack->ItemId = Format(Handler::CUSTOM_SOFT_CURRENCY_PACK_ID_FORMAT, science);
    pack->StoreItem = {pack->ItemId, {{CurrencyCodes::GOLD, gold}}};
    pack->CatalogItem = {.ItemId = pack->ItemId,
                         .ItemClass = ItemClass::VirtualCurrencyScience,
                         .DisplayName = Translate("just.enough"),
                         .VirtualCurrencyPrices = pack->StoreItem.VirtualCurrencyPrices};
    pack->CatalogItem.Bundle.BundledVirtualCurrencies[CurrencyCodes::SCIENCE] =
        Saturate<std::uint32_t>(science);
    return pack;
}

/// One offer of science, for as long as its modal lives.
struct ScienceHelp {
    void Purchase() const
    {
        // The reward is handed over ready made, because the pack's id has no entry in the balance
        // to look it up by.
        RewardModel reward(RewardType::VirtualCurrency, CurrencyCodes::SCIENCE, Needed);
        reward.IsGenerated = true;
        const auto lacksGold = [this] {
            Modal->Dismiss();
            ShowGoldHelp(*Services.Resolve<INavigationService>(), Command);
        };
        // This closure owns a copy of the offer, so delivery does not depend on the modal still
        // being there.
        const auto bought = [help = *this](const PurchaseEvent&, const RewardModel& science) {
            help.Deliver(science);
        };
        Services.Resolve<IStoreItemService>()->PurchaseStoreItem(
            Pack, Pack->Currency(),
            {.OnInsufficientCurrency = lacksGold, .OnPurchaseSuccess = bought, .CustomReward = reward});
        // Sent once the purchase has been asked for, not when it succeeds.
        Report(ModalAction::CustomCurrencyPack, SoftCurrencyId);
    }

    void Deliver(const RewardModel& science) const
    {
        // Granted before the modal is looked at, so the science arrives even if the modal is gone.
        // In that case the completion callback is not run.
        Services.Resolve<ICommandHandler<GrantRewardCommand>>()->Handle({science});
        if (!Modal)
            return;
        Modal->DisableInteraction();
        Scheduler::After(TimeSpan::FromSeconds(Handler::POST_PURCHASE_CLOSE_DELAY), [help = *this] {
            help.Modal->Dismiss();
            CallIfSet(help.Command.PurchaseCompleteHandler);
        }).AddTo(Modal->Lifetime());
    }

    Container& Services;
    ShowInsufficientCurrencyCommand Command;
    Handle<InsufficientSoftCurrencyView> Modal;
    CatalogStoreItemPtr Pack;
    int Needed = 0;
    std::string SoftCurrencyId;
};

} // namespace

void Handler::Handle(const ShowInsufficientCurrencyCommand& cmd)
{
    INavigationService& navigation = *container.Resolve<INavigationService>();
    if (cmd.Currency == CurrencyCodes::GOLD)
        return ShowGoldHelp(navigation, cmd);

    const MiscBalance& misc = container.Resolve<BalanceModel>()->MiscBalance;
    const auto science = Resources::Get(misc.SoftCurrencyId);
    // Rounded up, or the pack would leave a player who holds a fraction just short.
    const int needed = CeilToInt(cmd.Cost - container.Resolve<GameModel>()->Resources->At(science)->Value());
    // With a cost of 100 and 40.5 held, 60 are needed. With 120 held the difference is -20,
    // nothing is shown, and the sender goes on as if the pack had been bought.
    if (needed <= 0)
        return CallIfSet(cmd.PurchaseCompleteHandler);

    const auto modal = navigation.CreateModal<InsufficientSoftCurrencyView>().OrNone();
    if (!modal)
        return CallIfSet(cmd.CancelledHandler);

    // Both closures below copy the offer, which keeps it alive with them; the container is only
    // referred to and must outlive them.
    const ScienceHelp help{container, cmd,
                           modal,     BuildJustEnoughPack(needed, misc.HardToSoftCurrencyConversionRatio),
                           needed,    misc.SoftCurrencyId};
    modal->WireData(
        science->Singular, container.Resolve<IconService>()->GetIcon(science), *help.Pack, needed,
        [help] { help.Purchase(); },
        [help] {
            Report(ModalAction::Closed, help.SoftCurrencyId);
            CallIfSet(help.Command.CancelledHandler);
        });
}

} // namespace Tovrik
