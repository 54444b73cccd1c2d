import Tovrik

WindowFrame {
    windowName: "TradeModal"
    token: "tradegallery.title"
    icon: "ui/ui-trades"
    bottomInset: Look.bottomBar

    Behaviour { type: "TradeGalleryView"; property string go_TradeItemTemplate: "Prefabs/Trades/TradeItem" }

    ColumnLayout {
        anchors { fill: parent; margins: Look.gap; topMargin: 20 }
        spacing: Look.gap

        RowLayout {
            spacing: Look.gap
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.fillHeight: false

            Icon {
                id: img_PrimaryResource
                size: 104

                Behaviour {
                    type: "ParticleCanvasTarget"
                    property string targetId: "TradesComrades"
                    property string animationPackage: "Resource"
                    property int sortingLayerOverride: 6
                    property Item textArea: area_Gain
                    property string textTemplate: "Prefabs/Effects/GainText"
                    property real textSize: 40
                }
            }
            ColumnLayout {
                spacing: 0

                // A trade's gain floats beside the rate that it adds to.
                RowLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    NumberText {
                        id: txt_ComradePerSecond
                        token: "tradegallery.persecond"
                        size: 46
                        // Room beside the gain for the widest rate, "999.99 MMMMM/sec".
                        minSize: 24
                        color: Theme.colors.amber
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                    }
                    Item { id: area_Gain; implicitWidth: 150; implicitHeight: 56 }
                }
                BodyText { token: "tradegallery.description"; size: 26; color: Look.muted; horizontalAlignment: Text.AlignLeft }
            }
            SecondaryButton {
                id: btn_TradeBuyMultiplier
                implicitWidth: 148
                implicitHeight: Look.touch
                padding: 12
                sound: "button.toggle"
            }
        }
        ListFrame {
            padding: 12
            Layout.fillHeight: true

            ColumnLayout {
                id: trn_GridLayout
                spacing: 12

                Panel {
                    id: go_TimeHacks
                    implicitHeight: 168
                    color: Qt.tint(Look.panel, Qt.alpha(Theme.colors.violet, 0.4))
                    Layout.fillWidth: true

                    RowLayout {
                        anchors { fill: parent; leftMargin: 16; rightMargin: 18; bottomMargin: 8 }
                        spacing: Look.gap

                        Icon { id: img_TimeHackIcon; size: 128 }
                        BodyText { token: "tradegallery.timehacks.description"; size: 26; horizontalAlignment: Text.AlignLeft }
                        QelButton {
                            id: btn_TimeHackButton
                            implicitWidth: 184
                            implicitHeight: 104
                            color: Theme.colors.violet
                            token: "tradegallery.timehacks.button"
                        }
                    }
                }
            }
        }
    }
}
