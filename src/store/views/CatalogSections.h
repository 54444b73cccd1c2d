#pragma once

#include "core/ICommandHandler.h"
#include "model/store/StoreCommands.h"
#include "store/views/ItemSections.h"

// The sections of the store that list items of the catalogue.

namespace Tovrik {

class BalanceModel;
class GameModel;
class IStoreOfferService;
class StoreController;
enum class EOfferType;

template <ItemClass::EnumVal Class>
class SectionViewOf : public ItemSectionViewBase {
public:
    Tovrik::ItemClass::EnumVal ItemClass() const override { return Class; }
};

class GachaSectionView final : public SectionViewOf<ItemClass::EnumVal::Gacha> {};
class GoldSectionView final : public SectionViewOf<ItemClass::EnumVal::VirtualCurrencyGold> {};
class TimeHacksSectionView final : public SectionViewOf<ItemClass::EnumVal::Experiment> {};

/// Unlike the others it is hidden from the start, since there may be no offer.
class BundlesSectionView final : public SectionViewOf<ItemClass::EnumVal::VirtualCurrencyBundle> {
    void OnCreated() override { UpdateVisibility(); }
};

class ScienceSectionView final : public SectionViewOf<ItemClass::EnumVal::VirtualCurrencyScience> {
public:
    void HideSectionViewText() { go_SectionText->SetActive(false); }

private:
    Ref<SceneObject> go_SectionText{this, "sectionText"};
};

/// Bundles stand in the order of their offers' types, and within a type in the order they came.
class BundlesSectionViewModel final : public ItemSectionViewModelBase {
public:
    BundlesSectionViewModel(std::shared_ptr<IStoreOfferService> offers,
                            std::shared_ptr<ICommandHandler<PurchaseBundleCommand>> purchaseHandler)
        : offers(std::move(offers)), purchaseHandler(std::move(purchaseHandler))
    {}

    int GetInsertionIndex(const StoreItemModelPtr& item) override;
    void RemoveStoreItem(const StoreItemModelPtr& item) override;

private:
    void OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode) override;
    std::optional<EOfferType> OfferTypeOf(const StoreItemModel& item) const;

    std::shared_ptr<IStoreOfferService> offers;
    std::shared_ptr<ICommandHandler<PurchaseBundleCommand>> purchaseHandler;
    std::vector<StoreItemModelPtr> addedStoreItems;
};

class GachaSectionViewModel final : public ItemSectionViewModelBase {
public:
    explicit GachaSectionViewModel(
        std::shared_ptr<ICommandHandler<ShowInfoAndPurchaseGachaCommand>> infoHandler)
        : infoHandler(std::move(infoHandler))
    {}

private:
    void OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode) override;

    std::shared_ptr<ICommandHandler<ShowInfoAndPurchaseGachaCommand>> infoHandler;
};

class GoldSectionViewModel : public ItemSectionViewModelBase {
public:
    explicit GoldSectionViewModel(std::shared_ptr<StoreController> controller)
        : controller(std::move(controller))
    {}

private:
    void OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode) override;

    std::shared_ptr<StoreController> controller;
};

/// Sold as gold is. In an event it also says that the science stays behind when the event ends.
class ScienceSectionViewModel final : public GoldSectionViewModel {
public:
    ScienceSectionViewModel(std::shared_ptr<StoreController> controller,
                            std::shared_ptr<BalanceModel> balance)
        : GoldSectionViewModel(std::move(controller)), balance(std::move(balance))
    {}

    void SetView(const Handle<ItemSectionViewBase>& sectionView) override;

private:
    std::shared_ptr<BalanceModel> balance;
};

/// A card uses a stored time warp while there is one, and otherwise sells one.
class TimeHacksSectionViewModel final : public ItemSectionViewModelBase {
public:
    TimeHacksSectionViewModel(std::shared_ptr<StoreController> controller,
                              std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balance)
        : controller(std::move(controller)), gameModel(std::move(gameModel)), balance(std::move(balance))
    {}

    Handle<IStoreItemView> AddStoreItem(const StoreItemModelPtr& item) override;

private:
    void OnItemClicked(const StoreItemModelPtr& item, const std::string& currencyCode) override;
    /// It is also the key of the icon.
    const std::string& ResourceIdOf(const StoreItemModel& item) const;

    std::shared_ptr<StoreController> controller;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;
};

} // namespace Tovrik
