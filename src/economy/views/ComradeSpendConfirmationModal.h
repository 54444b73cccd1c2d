/*
 * Declares the crew spending prompt and the data a caller fills in for it. The data carries one
 * callback per answer, while the modal itself keeps the action that follows either answer.
 */
#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/navigation/ModalBase.h"

#include <functional>
#include <memory>

namespace Tovrik {

class GeneratorModel;
class IconService;

// Read during `Setup`, which copies the callbacks, so the caller need not keep it afterwards.
struct ComradeSpendConfirmationModalData {
    std::function<void()> OnSpendClicked;
    std::function<void()> OnCloseClicked;
    // Must be set, since `Setup` dereferences it. The type is written with its namespace because
    // the member bears the same name.
    std::shared_ptr<Tovrik::GeneratorModel> GeneratorModel;
    // Multiplies the discounted crew cost to give the amount shown.
    double QtyToBuy = 0;
};

/// Asks before a bulk purchase spends crew on a generator that the player has outgrown.
class ComradeSpendConfirmationModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/ComradeSpendConfirmationModal";

    /// `onClose` runs once the modal has gone, whatever the answer.
    void Setup(const ComradeSpendConfirmationModalData& data, std::function<void()> onClose);

private:
    void OnOutroFinished() override;

    // Holds the action from `Setup` until the outro ends, then is empty again.
    std::function<void()> onClose;
    Injected<IconService> iconService{this};
    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_SubHeader{this, "txt_SubHeader"};
    Ref<Label> txt_Message{this, "txt_Message"};
    Ref<Button> btn_Spend{this, "btn_Spend"};
    Ref<Label> txt_Spend{this, "btn_Spend/txt_Label"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_Cancel{this, "btn_Cancel"};
    Ref<Label> txt_ComradesCostLabel{this, "txt_ComradesCostLabel"};
    Ref<Label> txt_ComradesCostValue{this, "txt_ComradesCostValue"};
    Ref<Image> img_ComradesCostIcon{this, "img_ComradesCostIcon"};
    Ref<Image> img_GeneratorIcon{this, "img_GeneratorIcon"};
};

} // namespace Tovrik
