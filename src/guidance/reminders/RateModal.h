#pragma once

#include "engine/widgets/Button.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

/// Asks in the game's own words whether the player would rate it. `RateUsService` does not use it, since
/// the store's review flow does its own asking.
class RateModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/RateModal";

    void Wire(std::function<void(bool rated)> callback)
    {
        onSelection = std::move(callback);
        btn_Rate->Clicked().Subscribe([this] { OnClick(true); }).AddTo(Lifetime());
        btn_No->Clicked().Subscribe([this] { OnClick(false); }).AddTo(Lifetime());
    }

private:
    void OnClick(bool rated)
    {
        CloseWith([answer = onSelection, rated] { answer(rated); });
    }

    Ref<Button> btn_Rate{this, "btn_Rate"};
    Ref<Button> btn_No{this, "btn_No"};
    std::function<void(bool)> onSelection;
};

} // namespace Tovrik
