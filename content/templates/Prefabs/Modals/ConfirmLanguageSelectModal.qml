import Tovrik

ModalFrame {
    token: "settings.languageselect.modal.header"
    closable: false

    Behaviour {
        type: "LanguageSelectConfirmModal"
        property var languageFontOverrides: ({ Japanese: "BodyJapanese", Korean: "BodyKorean", Russian: "BodyRussian" })
    }

    Icon { source: "ui/ui-language"; size: 112 }
    Section {
        padding: 32
        BodyText { id: subHeaderText; size: 40; color: Theme.colors.amber }
        BodyText { id: bodyText }
    }
    ButtonRow {
        SecondaryButton { id: cancelButton; token: "settings.languageselect.modal.cancel"; sound: "button.back"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; token: "settings.languageselect.modal.confirm"; Layout.fillWidth: true }
    }
}
