/*
 * Declares the modal and the handler that opens it, which share one purchase view model. The modal
 * has no data of its own until WireData has run.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/specops/SpecOpsPurchaseViewModel.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class IconService;

/// Asks before an operation is replaced, or the wait for the next is skipped.
class SpecOpsPurchaseModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/SpecOpsPurchaseModal";

    void WireData(std::shared_ptr<SpecOpsPurchaseViewModel> model);
    // Clears the bindings before the base class closes the modal, so the labels stop following the
    // view model first.
    void CloseModal() override;

private:
    void ShowPerks();
    void OnPurchaseClicked();

    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_Body{this, "txt_Body"};
    Ref<Label> txt_Cost{this, "txt_Cost"};
    Ref<Label> txt_NextFree{this, "txt_NextFree"};
    Ref<Image> img_Currency{this, "img_Currency"};
    Ref<Button> btn_Purchase{this, "btn_Purchase"};
    Ref<Button> btn_Close{this, "btn_Close"};
    // Held as a plain object, since the modal's own code does no more than show or hide it.
    Ref<SceneObject> btn_Pass{this, "btn_Pass"};
    Ref<SceneObject> go_FreePrice{this, "go_FreePrice"};
    Ref<SceneObject> go_GoldPrice{this, "go_GoldPrice"};
    std::shared_ptr<SpecOpsPurchaseViewModel> viewModel;
    // Kept apart from the bindings because ShowPerks replaces it alone, each time the pass or the
    // free replacement changes.
    Subscription nextFreeTimer;
    /// From the tap on the price until the player declines to buy gold.
    bool purchasing = false;
    // Cleared on wiring as well as on closing, so it holds the subscriptions of one wiring at a
    // time.
    Tovrik::Lifetime bindings;
};

class CreateSpecOpsPurchaseModalCommandHandler final
    : public ICommandHandler<CreateSpecOpsPurchaseModalCommand> {
public:
    CreateSpecOpsPurchaseModalCommandHandler(std::shared_ptr<INavigationService> navigation,
                                             std::shared_ptr<IconService> icons,
                                             std::shared_ptr<SpecOpsPurchaseViewModel> viewModel)
        : navigation(std::move(navigation)), icons(std::move(icons)), viewModel(std::move(viewModel))
    {}

    void Handle(const CreateSpecOpsPurchaseModalCommand& cmd) override;

private:
    std::shared_ptr<INavigationService> navigation;
    std::shared_ptr<IconService> icons;
    // The same view model serves every command and is filled anew by Init each time.
    std::shared_ptr<SpecOpsPurchaseViewModel> viewModel;
};

} // namespace Tovrik
