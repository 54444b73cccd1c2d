#pragma once

#include "engine/Template.h"
#include "model/store/StoreItemData.h"
#include "store/views/IStoreItemView.h"

#include <map>

namespace Tovrik {

/// One section of the store window: a header and the cards of one class of items. It hides when its last
/// card goes, and shows again with the next.
class ItemSectionViewBase : public Component {
public:
    /// The key under which its view model is bound. The daily deals have `None`.
    virtual Tovrik::ItemClass::EnumVal ItemClass() const = 0;

    /// A negative index appends.
    virtual Handle<IStoreItemView> AddStoreItemView(const std::string& itemId, int index);
    virtual void UpdateVisibility();
    void RemoveStoreItem(const std::string& itemId);
    void Clear();
    /// Empty when it has no such card.
    Handle<IStoreItemView> GetStoreItemViewById(const std::string& itemId) const;

private:
    Setting<Template> itemTemplate{this, "itemTemplate"};
    Ref<SceneObject> storeItemParent{this, "storeItemParent"};
    OptionalRef<SceneObject> loadingSpinner{this, "loadingSpinner"};
    std::map<std::string, Handle<IStoreItemView>> childIdToView;
};

/// Fills a section and answers the taps on its cards. One is made for each section whenever the store opens.
class ItemSectionViewModelBase {
public:
    virtual ~ItemSectionViewModelBase() = default;

    virtual void SetView(const Handle<ItemSectionViewBase>& sectionView) { view = sectionView; }
    /// An item that has a card already gets no second one, and the answer is empty. The card of a catalogue
    /// item that is not permanent goes when the item is bought or withdrawn.
    virtual Handle<IStoreItemView> AddStoreItem(const StoreItemModelPtr& item);
    virtual int GetInsertionIndex(const StoreItemModelPtr&) { return -1; }
    virtual void RemoveStoreItem(const StoreItemModelPtr& item);
    virtual void Clear();
    /// The window is closing: the cards stay where they are, but no longer answer.
    virtual void Dispose() { disposables.Dispose(); }

protected:
    virtual void OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode) = 0;

    Handle<ItemSectionViewBase> view;
    Lifetime disposables;
};

} // namespace Tovrik
