/*
 * Shows the rows of the language list and the modal that asks before a change. A row turns its
 * setting into a language when it is created, and passes a click to its view model, which opens
 * the modal and fills it through Setup. The modal's buttons lead to Answer, which closes it and
 * hands a yes or no to the callback that Setup stored.
 */
#include "guidance/language/LanguageSelectViews.h"

#include "guidance/language/LanguageSelectViewModel.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

void LanguageSelectConfirmModal::OnCreated()
{
    ModalBase::OnCreated();
    confirmButton->Clicked().Subscribe([this] { Answer(true); }).AddTo(Lifetime());
    cancelButton->Clicked().Subscribe([this] { Answer(false); }).AddTo(Lifetime());
}

void LanguageSelectConfirmModal::Setup(const std::string& languageString, DeviceLanguage targetLanguage,
                                       DeviceLanguage currentLanguage, std::function<void(bool)> onResponse)
{
    onResponseChosen = std::move(onResponse);
    // The labels are set in the current language's font, so a font tag switches to the new
    // language's font for its name alone.
    const std::string name =
        Format("<font={0}>{1}</font>", GetFontForLanguage(targetLanguage), languageString);
    subHeaderText->SetFont(GetFontForLanguage(currentLanguage));
    subHeaderText->SetText(TranslateFormat(SUBHEADER_LOCA_KEY, name));
    bodyText->SetFont(GetFontForLanguage(currentLanguage));
    bodyText->SetText(TranslateFormat(BODY_LOCA_KEY, name));
}

std::string LanguageSelectConfirmModal::GetFontForLanguage(DeviceLanguage language) const
{
    // Falls back to the default font twice: when there is no record at all, and when the record
    // has no entry under the enumerator's name.
    return languageFontOverrides->IsNone() ? *defaultFont
                                           : (*languageFontOverrides)[EnumName(language)].Or(*defaultFont);
}

void LanguageSelectConfirmModal::Answer(bool confirmed)
{
    // The closure holds its own copy of the callback and does not capture the modal, so it does
    // not depend on the modal's members when it runs.
    CloseWith([respond = onResponseChosen, confirmed] {
        if (respond)
            respond(confirmed);
    });
}

void SpecificLanguageSelectView::OnCreated()
{
    // A setting that names no language stops the row here, before its button is wired.
    const std::optional<DeviceLanguage> own = ParseEnum<DeviceLanguage>(*language);
    if (!own)
        throw SceneError(Format("There is no language [{0}].", *language));
    if (own == LocalizationService::Instance()->CurrentLanguage())
        SetAsCurrentLanguageState();
    else
        go_SelectedLanguageCheckMark->SetActive(false);
    btn_LanguageSelect->Clicked()
        .Subscribe([this, own] { viewModel->SelectLanguage(*own, txt_languageName->Text()); })
        .AddTo(Lifetime());
}

void SpecificLanguageSelectView::SetAsCurrentLanguageState()
{
    go_SelectedLanguageCheckMark->SetActive(true);
    txt_languageName->SetColor(TovrikColors::HighlightText);
}

void BindLanguageSelect(Container& container)
{
    container.PerInjection<LanguageSelectViewModel>();
}

void RegisterLanguageSelectComponents()
{
    RegisterComponents<LanguageSelectConfirmModal, SpecificLanguageSelectView>();
}

} // namespace Tovrik
