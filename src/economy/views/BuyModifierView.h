#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "model/economy/BuyModifier.h"

namespace Tovrik {

class BuyModifierService;

/// "x1", "10%" or the word for all that is affordable.
std::string BuyModifierText(const BuyModifier& modifier);

/// The button that shows the buy modifier and steps to the next.
class BuyModifierView final : public Component {
    void Start() override;

    Ref<Button> btn_NextModifier{this};
    Ref<Label> txt_Value{this, "txt_Label"};
    Injected<BuyModifierService> modifierService{this};
};

} // namespace Tovrik
