import Tovrik

// A language under its own name and in its own font, whatever the game speaks.
SecondaryButton {
    id: btn_LanguageSelect
    property string language
    property alias name: txt_languageName.text
    property alias nameFont: txt_languageName.font

    objectName: language
    color: go_SelectedLanguageCheckMark.visible ? Look.inset : Look.raised
    Layout.fillWidth: true
    Layout.preferredWidth: 240

    Behaviour { type: "SpecificLanguageSelectView" }

    Label {
        id: txt_languageName
        anchors { fill: parent; leftMargin: 26; rightMargin: 68 }
        horizontalAlignment: Text.AlignLeft
        font: "BodyBold"
        size: 34
        color: Look.text

        Behaviour { type: "LocalizationFontIgnore" }
    }
    Icon {
        id: go_SelectedLanguageCheckMark
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        size: 48
        source: "ui/ui-check-green"
    }
}
