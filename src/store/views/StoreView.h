#pragma once

#include "engine/Injected.h"
#include "model/store/StoreCommands.h"
#include "runtime/Subject.h"
#include "store/views/ItemSections.h"
#include "store/views/ListHeaderGroup.h"
#include "store/views/SectionAnchor.h"
#include "ui/navigation/Window.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class StoreController;
class StoreItemParticleCelebrationView;
class StoreView;

/// Hands each item on sale to the section for its class, from the store's opening until its closing.
class StoreViewModel {
public:
    using Sections = std::map<ItemClass::EnumVal, std::shared_ptr<ItemSectionViewModelBase>>;

    /// The anchor may be null.
    StoreViewModel(StoreView& view, const std::shared_ptr<StoreController>& controller, Sections sections,
                   TargetHeaders jumpTo, std::shared_ptr<ScrollToSectionAnchorViewModel> freeCapsuleAnchor);

private:
    void SetupStoreItemViews(const StoreItemModelPtr& item);
    void OnStoreViewClosed();

    Sections sections;
    Lifetime lifetime;
};

/// The store window: every section in one list with sticky headers. It only lays out, shows and routes;
/// open it with `ShowStoreCommand`, which fills it.
class StoreView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/Store";

    /// When the window starts to leave, and again when it is gone.
    Observable<Unit> Closed() const { return closed; }

    std::map<ItemClass::EnumVal, Handle<ItemSectionViewBase>> ItemClassToStoreSectionViews() const;
    void SetViewModel(std::shared_ptr<StoreViewModel> model) { viewModel = std::move(model); }
    void SetFreeCapsuleAnchorViewModel(std::shared_ptr<ScrollToSectionAnchorViewModel> anchor);

    /// Scrolls there once the window has slid in. The list takes no touches until it has arrived.
    void OnWindowIntroCompleteJumpToHeader(TargetHeaders section);
    void SetInputBlockerState(bool blocked) { go_InputBlocker->SetActive(blocked); }
    /// Empty when no section has a card for the item, or the card has no celebration.
    Handle<StoreItemParticleCelebrationView> GetCelebrationViewByCatalogId(const std::string& itemId) const;

private:
    void OnCreated() override;
    void Start() override;
    void OnDestroy() override { closed.OnNext(); }
    void ShowCurrency(const char* currencyCode, const Handle<SceneObject>& pill);
    Observable<bool> AfterIntro() const { return isWindowIntroCompleted.First(std::identity()); }

    Ref<Window> window{this};
    Ref<ListHeaderGroup> headerGroup{this, "headerGroup"};
    Ref<SceneObject> inputReceiver{this, "inputReceiver"};
    Ref<SceneObject> go_InputBlocker{this, "go_InputBlocker"};
    Ref<SectionAnchorView> freeCapsuleSectionAnchorView{this, "freeCapsuleSectionAnchorView"};
    Ref<SceneObject> go_SupremePassCallout{this, "go_SupremePassCallout"};
    Ref<SceneObject> pill_Science{this, "pill_Science"};
    Ref<SceneObject> pill_Gold{this, "pill_Gold"};
    Injected<GameModel> gameModel{this};
    Injected<BalanceModel> balance{this};
    Injected<IconService> iconService{this};

    ReactiveProperty<bool> isWindowIntroCompleted;
    Subject<> closed;
    std::shared_ptr<StoreViewModel> viewModel;
    Subscription pendingJump;
};

} // namespace Tovrik
