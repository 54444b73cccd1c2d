/*
 * Fills the store window and routes scrolling, closing and currency display through it. The view
 * model walks the controller's items, then listens for added ones, and passes each on to the
 * section mapped to its item class whenever the item becomes active. The view offers the streams
 * this rests on: `Closed()` ends the view model's subscriptions and its sections, and the end of
 * the window's intro releases jumps that were asked for earlier. Touch input is switched off by a
 * jump and on again when the header list finishes scrolling.
 */
#include "store/views/StoreView.h"

#include "core/NumberFormat.h"
#include "core/logging/QelLogger.h"
#include "engine/TextCase.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/SupremePass.h"
#include "platform/store/CatalogStoreItem.h"
#include "store/catalogue/StoreController.h"
#include "ui/effects/StoreItemParticleCelebrationView.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

// Compares without regard to case, so "gold" would match a name "Gold". Text that matches no name
// gives an empty result, which the caller logs.
std::optional<ItemClass::EnumVal> ParseItemClass(const std::string& text)
{
    for (const auto& [itemClass, name] : EnumNames(ItemClass::EnumVal()))
        if (EqualsIgnoreCase(name, text))
            return itemClass;
    return std::nullopt;
}

} // namespace

StoreViewModel::StoreViewModel(StoreView& view, const std::shared_ptr<StoreController>& controller,
                               Sections sections, TargetHeaders jumpTo,
                               std::shared_ptr<ScrollToSectionAnchorViewModel> freeCapsuleAnchor)
    : sections(std::move(sections))
{
    // `Closed()` can fire twice, at the outro and at destruction. This subscription sits in
    // `lifetime` too, so the first firing removes it and the sections are disposed once.
    view.Closed().Subscribe([this] { OnStoreViewClosed(); }).AddTo(lifetime);
    controller->OnJumpToSection()
        .Subscribe([&view](TargetHeaders section) { view.OnWindowIntroCompleteJumpToHeader(section); })
        .AddTo(lifetime);

    // The loop covers the items already in the collection and the subscription below those added
    // later; both take the same path.
    for (const StoreItemModelPtr& item : controller->StoreItemModels)
        SetupStoreItemViews(item);
    controller->StoreItemModels.ObserveAdd()
        .Subscribe(
            [this](const CollectionEvent<StoreItemModelPtr>& added) { SetupStoreItemViews(added.Value); })
        .AddTo(lifetime);

    if (jumpTo != TargetHeaders::None)
        view.OnWindowIntroCompleteJumpToHeader(jumpTo);
    if (freeCapsuleAnchor && freeCapsuleAnchor->TargetHeader != TargetHeaders::None)
        view.SetFreeCapsuleAnchorViewModel(std::move(freeCapsuleAnchor));
}

void StoreViewModel::SetupStoreItemViews(const StoreItemModelPtr& item)
{
    if (!item->IsCatalogBased)
        return;
    // The filter below holds `entry` by reference. The subscriber's copy of `item` keeps the model
    // that leads to it alive.
    const CatalogStoreItem& entry = *item->CatalogStoreItem;
    const std::string& className = entry.CatalogItem.ItemClass;
    // These classes are left out silently, unlike an unknown class or one without a section, which
    // log a warning.
    if (className.empty() || className == ItemClass::SupremePass || className == ItemClass::Promotion)
        return;

    QelLogger& logger = QelLogger::GetLogger<StoreViewModel>();
    const std::optional<ItemClass::EnumVal> itemClass = ParseItemClass(className);
    if (!itemClass)
        return logger.Warning("Unknown item class [{itemClass}]", Named("itemClass", className));
    const auto section = sections.find(*itemClass);
    if (section == sections.end() || *itemClass == ItemClass::EnumVal::None)
        return logger.Warning("Unable to find catalog section for item class [{itemClass}]",
                              Named("itemClass", EnumName(*itemClass)));

    // Runs at each activation, not just once. An active item that is not permanent and is already
    // purchased is held back; a permanent one passes even when purchased. Deactivation is filtered
    // out, so nothing here takes a card away.
    entry.IsActive
        .Where([&entry](bool active) { return active && (entry.IsPermanent || !entry.Purchased.Value()); })
        .Subscribe([section = section->second, item] { Guarded([&] { section->AddStoreItem(item); }); })
        .AddTo(lifetime);
}

void StoreViewModel::OnStoreViewClosed()
{
    // Subscriptions go first, so that no activation can add an item to a section that is already
    // disposed.
    lifetime.Dispose();
    for (const auto& [itemClass, section] : sections)
        section->Dispose();
}

void StoreView::OnCreated()
{
    SetInputBlockerState(false);
    window->IntroAnimCompleted().Subscribe([this] { isWindowIntroCompleted.Set(true); }).AddTo(Lifetime());
    window->OutroAnimStarted().Subscribe([this] { closed.OnNext(); }).AddTo(Lifetime());
    // The counterpart of the switch-off in `OnWindowIntroCompleteJumpToHeader`; without it the
    // list would stay deaf to touches after a jump.
    headerGroup->OnCompleteScrolling()
        .Subscribe([this] { inputReceiver->SetReceivesInput(true); })
        .AddTo(Lifetime());
}

void StoreView::Start()
{
    gameModel->SupremePassModel->PurchaseState
        .Select([this](ESupremePassPurchaseState state) {
            return state == ESupremePassPurchaseState::Available && balance->IsEvergreen;
        })
        .BindToActive(go_SupremePassCallout)
        .AddTo(Lifetime());
    ShowCurrency(CurrencyCodes::SCIENCE, pill_Science);
    ShowCurrency(CurrencyCodes::GOLD, pill_Gold);
}

void StoreView::ShowCurrency(const char* currencyCode, const Handle<SceneObject>& pill)
{
    // The pill must have children named `img_Icon` and `txt_Label`. The label is looked up once
    // and captured, so a change of the amount only rewrites its text.
    const auto resource = Resources::GetByCurrency(currencyCode);
    pill->Find("img_Icon")->Require<Image>()->SetSprite(iconService->GetIcon(resource));
    gameModel->Resources->At(resource)
        ->Subscribe([label = pill->Find("txt_Label")->Require<Label>()](double amount) {
            label->SetText(CurrencyString(amount));
        })
        .AddTo(Lifetime());
}

std::map<ItemClass::EnumVal, Handle<ItemSectionViewBase>> StoreView::ItemClassToStoreSectionViews() const
{
    std::map<ItemClass::EnumVal, Handle<ItemSectionViewBase>> views;
    // Searches the children anew on every call. `emplace` keeps the first section found if two
    // report the same class.
    for (const Handle<ItemSectionViewBase>& section :
         headerGroup->Object().GetAllInChildren<ItemSectionViewBase>())
        views.emplace(section->ItemClass(), section);
    return views;
}

void StoreView::SetFreeCapsuleAnchorViewModel(std::shared_ptr<ScrollToSectionAnchorViewModel> anchor)
{
    // Attached before the move below, which leaves `anchor` null.
    anchor->Attach(headerGroup,
                   [this](TargetHeaders section) { OnWindowIntroCompleteJumpToHeader(section); });
    freeCapsuleSectionAnchorView->SetViewModel(std::move(anchor));
    AfterIntro().Subscribe([this] { freeCapsuleSectionAnchorView->Show(); }).AddTo(Lifetime());
}

void StoreView::OnWindowIntroCompleteJumpToHeader(TargetHeaders section)
{
    // Input stops at the request, not at the scroll, so the player cannot move the list while the
    // intro still runs.
    inputReceiver->SetReceivesInput(false);
    pendingJump = AfterIntro().Subscribe(Lifetime().Guard([this, section] {
        // Headers are addressed by the enum's name, so a header's key in the list must match it.
        headerGroup->ScrollTo(EnumName(section), ListHeaderGroup::ScrollDirection::Down);
    }));
}

Handle<StoreItemParticleCelebrationView>
StoreView::GetCelebrationViewByCatalogId(const std::string& itemId) const
{
    // The first section with a matching card decides: its celebration is returned even if empty,
    // and later sections are not searched.
    for (const auto& [itemClass, section] : ItemClassToStoreSectionViews())
        if (const Handle<IStoreItemView> card = section->GetStoreItemViewById(itemId))
            return card->Object().GetInChildren<StoreItemParticleCelebrationView>();
    return {};
}

} // namespace Tovrik
