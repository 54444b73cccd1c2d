#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

struct PrivacyPolicyModalData {
    explicit PrivacyPolicyModalData(std::function<void()> onAcceptClicked);

    std::string AcceptEnabled;
    std::string AcceptDisabled;
    std::function<void()> OnAcceptClicked;
};

/// The privacy notice of the first start. It can be accepted once its end has been in view, and cannot be
/// closed in any other way.
class PrivacyPolicyModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/PrivacyPolicyModal";

    void Setup(const PrivacyPolicyModalData& setup);

private:
    void AllowToProceed(bool allow);
    void OnValueChanged();
    void OnButtonClicked();
    void LinkTo(const Handle<Label>& link, const std::string& url);

    Ref<SceneObject> go_scrollIndicator{this, "go_scrollIndicator"};
    Ref<Button> btn_Accept{this, "btn_Accept"};
    Ref<Label> txt_Accept{this, "btn_Accept/txt_Label"};
    Ref<ScrollView> scroll_PrivacyPolicy{this, "scroll_PrivacyPolicy"};
    Ref<Label> privacyClickableText{this, "txt_PrivacyLink"};
    Ref<Label> termsClickableText{this, "txt_TermsLink"};
    std::optional<PrivacyPolicyModalData> data;
};

} // namespace Tovrik
