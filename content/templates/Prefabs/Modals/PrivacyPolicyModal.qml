import Tovrik

ModalFrame {
    token: "dataprotection.title"
    closable: false

    Behaviour { type: "PrivacyPolicyModal"; property bool ignoreBackButton: true }

    Inset {
        Layout.fillWidth: true
        Layout.preferredHeight: 640

        ScrollView {
            id: scroll_PrivacyPolicy
            // While the arrow is shown the text stops above it, so that it covers no word.
            anchors { fill: parent; margins: 8; bottomMargin: go_scrollIndicator.visible ? 48 : 8 }

            Item {
                width: scroll_PrivacyPolicy.width
                height: notice.implicitHeight + 48

                ColumnLayout {
                    id: notice
                    x: 24
                    y: 20
                    width: parent.width - 56
                    spacing: 26

                    BodyText { token: "dataprotection.intro"; size: 28; horizontalAlignment: Text.AlignLeft }
                    Repeater {
                        model: ["kept", "sent", "offers", "erasing"]

                        ColumnLayout {
                            spacing: 8

                            HeadingText {
                                token: "dataprotection." + modelData + ".title"
                                size: 30
                                color: Theme.colors.amber
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                            }
                            BodyText {
                                token: "dataprotection." + modelData + ".body"
                                size: 28
                                horizontalAlignment: Text.AlignLeft
                            }
                        }
                    }
                    HeadingText {
                        id: txt_PrivacyLink
                        token: "dataprotection.link.privacy"
                        color: Theme.colors.teal
                        Layout.preferredHeight: 88
                    }
                    HeadingText {
                        id: txt_TermsLink
                        token: "dataprotection.link.terms"
                        color: Theme.colors.teal
                        Layout.preferredHeight: 88
                    }
                }
            }
        }
        ScrollBar {
            view: scroll_PrivacyPolicy
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: 14 }
        }
        Image {
            id: go_scrollIndicator
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -26 }
            width: 64
            height: 64
            source: "ui/ui-arrow-down"
            preserveAspect: true
            property bool ambient: true

            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { to: 1.15; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
            }
        }
    }
    ConfirmButton { id: btn_Accept; Layout.minimumWidth: 440; Layout.topMargin: 12 }
}
