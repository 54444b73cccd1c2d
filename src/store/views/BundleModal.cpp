/*
 * Shows a single offer in a modal, and lets an offer be started by typing the end of its store id.
 * BundleModal is opened through Open, which wires the offer in; buying and closing both end in
 * CloseModal, which also gives up a last chance. BundleUtilityModal closes itself and then
 * activates the first matching item.
 */
#include "store/views/BundleModal.h"

#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "debug/Cheats.h"
#include "engine/Clock.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "model/store/StoreCommands.h"
#include "platform/store/IPlatformStore.h"
#include "store/offers/IStoreOfferService.h"
#include "store/views/IStoreItemView.h"

namespace Tovrik {

void BundleModal::Open(INavigationService& navigation, const std::shared_ptr<OfferModel>& offer,
                       bool isLastChance)
{
    navigation.CreateModal<BundleModal>().IfOpened(
        [&](BundleModal& modal) { modal.Wire(offer, isLastChance); });
}

void BundleModal::Start()
{
    btn_Close->Clicked()
        .Merge(btn_LastChanceMissOut->Clicked())
        .Subscribe([this] { OnClickClose(); })
        .AddTo(Lifetime());
}

void BundleModal::Wire(std::shared_ptr<OfferModel> offer, bool lastChance)
{
    itemOffer = std::move(offer);
    isLastChance = lastChance;
    const std::string& itemId = itemOffer->ItemId;
    // Keeps what follows the last dot: "shop.bundle.starter" gives "Promo/starter". Without a dot,
    // npos + 1 wraps to 0 and the whole id is kept.
    NavElementName = (isLastChance ? "LastChance/" : "Promo/") + itemId.substr(itemId.rfind('.') + 1);
    NavOrigin = "Prompt";

    templateSpawnLocation->DestroyChildren();
    const CatalogStoreItemPtr item = offers->GetRealMoneyDataById(itemId);
    if (!item)
        return QelLogger::GetLogger<BundleModal>().Error("could not find store item with Id [{0}]", itemId);

    // Set after the lookup, so an offer that could not be shown does not count as viewed.
    itemOffer->HasViewedTakeover = true;
    const bool warns = isLastChance && gameModel->BalanceType == BalanceType::Evergreen;
    btn_Close->SetActive(!isLastChance);
    go_LastChanceWarning->SetActive(warns);
    btn_LastChanceMissOut->SetActive(warns);
    bundleTemplate->Instantiate<IStoreItemView>(templateSpawnLocation)
        ->Init(std::make_shared<StoreItemModel>(item),
               [this, item](const StoreItemModelPtr&, const std::string&) {
                   SendClickNavAction();
                   purchaseHandler->Handle({item, Lifetime().Guard([this] { CloseModal(); })});
               });
}

void BundleModal::OnClickClose()
{
    SendCancelNavAction();
    CloseModal();
}

void BundleModal::CloseModal()
{
    // The exchange clears the flag, so closing twice declines the offer once.
    if (std::exchange(isLastChance, false))
        offers->MissOutOnLastChance(itemOffer);
    ModalBase::CloseModal();
}

void BundleUtilityModal::Start()
{
    CloseOnClick(btn_Close);
    btn_Action->Clicked().Subscribe([this] { OnAction(); }).AddTo(Lifetime());
    txt_BundleId->Focus();
    // Cheats stay off while this modal exists; OnDestroy turns them on whatever their state was
    // before.
    Cheats::SetEnabled(false);
}

void BundleUtilityModal::OnDestroy()
{
    Cheats::SetEnabled(true);
}

void BundleUtilityModal::Update()
{
    if (Input::WasKeyPressed(KeyCode::Return))
        OnAction();
}

void BundleUtilityModal::OnAction()
{
    // " Pack " becomes ".pack". The dot makes it match the whole last part, so "shop.pack" fits
    // and "shop.megapack" does not.
    CloseWith([this] { StartOffer("." + ToLower(std::string(Trim(txt_BundleId->Text())))); });
}

void BundleUtilityModal::StartOffer(const std::string& idEnding)
{
    // The first match wins, and an id that matches nothing starts nothing. As a rank-up offer it
    // replaces the current one of that type.
    for (const auto& [itemId, item] : platformStore->StoreMap())
        if (itemId.ends_with(idEnding))
            return offers->ActivateOffer(std::make_shared<OfferModel>(
                itemId, Clock::UtcNow().AddSeconds(SECONDS_IN_TWO_DAYS), EOfferType::RankUp,
                SECONDS_IN_TWO_DAYS, gameModel->Rank.Value()->Rank, false));
}

} // namespace Tovrik
