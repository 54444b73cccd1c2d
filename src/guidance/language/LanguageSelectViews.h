#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/localization/DeviceLanguage.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class Container;
class LanguageSelectViewModel;

/// Asks whether to change the language. It speaks the language being left, and names the new one in that
/// one's own font.
class LanguageSelectConfirmModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/ConfirmLanguageSelectModal";
    static constexpr const char* SUBHEADER_LOCA_KEY = "settings.languageselect.modal.subheader";
    static constexpr const char* BODY_LOCA_KEY = "settings.languageselect.modal.body";

    void Setup(const std::string& languageString, DeviceLanguage targetLanguage,
               DeviceLanguage currentLanguage, std::function<void(bool)> onResponse);
    std::string GetFontForLanguage(DeviceLanguage language) const;

private:
    void OnCreated() override;
    void Answer(bool confirmed);

    Setting<std::string> defaultFont{this, "defaultFont", RichText::BODY_FONT};
    /// A record of font names by language name.
    Setting<Value> languageFontOverrides{this, "languageFontOverrides"};
    Ref<Button> cancelButton{this, "cancelButton"};
    Ref<Button> confirmButton{this, "confirmButton"};
    Ref<Label> subHeaderText{this, "subHeaderText"};
    Ref<Label> bodyText{this, "bodyText"};
    std::function<void(bool)> onResponseChosen;
};

/// One entry of the language list. The current language's is ticked.
class SpecificLanguageSelectView final : public Component {
    void OnCreated() override;
    void SetAsCurrentLanguageState();

    /// The name of a `DeviceLanguage`.
    Setting<std::string> language{this, "language"};
    Ref<SceneObject> go_SelectedLanguageCheckMark{this, "go_SelectedLanguageCheckMark"};
    Ref<Button> btn_LanguageSelect{this, "btn_LanguageSelect"};
    Ref<Label> txt_languageName{this, "txt_languageName"};
    Injected<LanguageSelectViewModel> viewModel{this};
};

void BindLanguageSelect(Container& container);
void RegisterLanguageSelectComponents();

} // namespace Tovrik
