/*
 * Declares the view model that gathers icons, amounts and the rate text, and the view that puts
 * them on widgets. The view model is filled by its constructor, and the view reads it in Start, so
 * the injected object must be there by then.
 */
#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Image.h"
#include "guidance/bars/ResourceQuantityOffsetPresenter.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IconService;

/// The three resources that matter everywhere, and the rate at which the primary one comes in.
class WorldResourcesViewModel {
public:
    WorldResourcesViewModel(std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel,
                            std::shared_ptr<IconService> iconService);

    // Holds the translated, formatted text rather than a number, so it can be bound to a label as
    // it is.
    ReactiveProperty<std::string> ComradePerSecond;
    std::string WorldPrimaryResourceId;
    std::string WorldSoftCurrencyResourceId;
    // Fixed here, unlike the two ids above, which the constructor takes from the balance.
    std::string GoldResourceId = "GO";
    std::shared_ptr<Sprite> WorldPrimaryResourceIcon;
    std::shared_ptr<Sprite> WorldSoftCurrencyIcon;
    std::shared_ptr<Sprite> GoldIcon;
    Observable<double> WorldPrimaryResReactiveProp;
    Observable<float> WorldPrimaryGenPercentCompletedReactiveProp;
    Observable<double> WorldSoftCurrencyResReactiveProp;
    Observable<double> GoldResReactiveProp;

    // Ends the subscription that rebuilds the rate text. Its callback captures this view model, so
    // it must not outlive it.
    void Dispose() { compositeDisposable.Dispose(); }

private:
    Lifetime compositeDisposable;
};

/// The top bar's counters.
class WorldResourcesView final : public Component {
    void Start() override;

    Ref<Image> img_WorldPrimaryResourceIcon{this, "img_WorldPrimaryResourceIcon"};
    Ref<FilledGraphic> slider_WorldPrimaryResGenProgressFill{this, "slider_WorldPrimaryResGenProgressFill"};
    // The presenter writes to the label of its own object, so the object named here needs both
    // components.
    Ref<ResourceQuantityOffsetPresenter> worldPrimaryResOffsetPresenter{this, "txt_Crew"};
    Ref<Label> txt_PrimaryResPerSecond{this, "txt_PrimaryResPerSecond"};
    Ref<Image> img_WorldSoftCurrencyIcon{this, "pill_Science/img_Icon"};
    Ref<ResourceQuantityOffsetPresenter> worldSoftCurrencyResOffsetPresenter{this, "pill_Science/txt_Amount"};
    Ref<Image> img_GoldIcon{this, "pill_Gold/img_Icon"};
    Ref<ResourceQuantityOffsetPresenter> goldResOffsetPresenter{this, "pill_Gold/txt_Amount"};
    Injected<WorldResourcesViewModel> viewModel{this};
};

} // namespace Tovrik
