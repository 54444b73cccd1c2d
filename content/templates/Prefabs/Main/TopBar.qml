import Tovrik
import "../Badges"

Item {
    implicitHeight: 104

    Behaviour { type: "WorldResourcesView" }

    Panel { anchors { fill: parent; margins: -12; bottomMargin: 0 } radius: 0; lip: 5 }
    RowLayout {
        anchors { fill: parent; leftMargin: 8; rightMargin: 6; bottomMargin: 8 }
        spacing: 8

        TapArea {
            id: pill_Crew
            implicitWidth: 244
            implicitHeight: Look.touch
            Layout.fillWidth: true

            Behaviour {
                type: "TooltipSpawnerComponent"
                property string tooltipId: "crew"
                property string tooltipType: "MultilineText"
                property var textComponent: ["tooltip.topbar.crew"]
            }
            // A gain floats under the rate, which stays in sight.
            Behaviour {
                type: "ParticleCanvasTarget"
                property string targetId: "TopBarComrade"
                property string animationPackage: "Resource"
                property Item textArea: area_Gain
                property string textTemplate: "Prefabs/Effects/GainText"
                property real textSize: 26
            }
            Behaviour { type: "TutorialTarget"; property string targetId: "Top Bar Crew"; property string registerOn: "Created" }

            Inset {
                anchors { fill: parent; leftMargin: 30; topMargin: 7; bottomMargin: 5 }
                radius: 22
                color: Theme.colors.night
                outlineColor: Look.ink
                outlineWidth: 3

                RoundedBox {
                    id: slider_WorldPrimaryResGenProgressFill
                    // The cycle's progress fills steadily: a few steps a second read as live.
                    property bool ambient: true
                    anchors { fill: parent; margins: 4 }
                    radius: 18
                    color: Qt.alpha(Look.steel, 0.42)
                    fillAmount: 0
                }
            }
            Icon { id: img_WorldPrimaryResourceIcon; size: 86 }
            NumberText {
                id: txt_Crew
                x: 88
                y: 11
                width: parent.width - 100
                height: 42
                size: 34
                minSize: 17

                Behaviour { type: "ResourceQuantityOffsetPresenter" }
            }
            NumberText {
                id: txt_PrimaryResPerSecond
                x: 88
                y: 49
                width: parent.width - 100
                height: 28
                size: 22
                minSize: 11
                color: Theme.colors.amber
            }
            // Under the rate's line, as the other counters' gains lie under their figures.
            Item { id: area_Gain; x: 88; y: 80; width: parent.width - 100; height: 24 }
        }
        TopBarCounter {
            id: pill_Science
            implicitWidth: 190
            tooltipToken: "tooltip.topbar.science"

            Behaviour {
                type: "ParticleCanvasTarget"
                property string targetId: "TopBarScience"
                property string animationPackage: "Science"
                property Item textArea: pill_Science.gainArea
                property string textTemplate: "Prefabs/Effects/GainText"
                property real textSize: 28
            }
            Behaviour { type: "TutorialTarget"; property string targetId: "Top Bar Science"; property string registerOn: "Created" }
        }
        TopBarCounter {
            id: pill_Gold
            implicitWidth: 190
            tooltipToken: "tooltip.topbar.gold"

            Behaviour {
                type: "ParticleCanvasTarget"
                property string targetId: "TopBarGold"
                property string animationPackage: "Gold"
                property Item textArea: pill_Gold.gainArea
                property string textTemplate: "Prefabs/Effects/GainText"
                property real textSize: 28
            }
        }
        TapArea {
            id: btn_Options
            implicitWidth: Look.touch
            implicitHeight: Look.touch
            pressedScale: 0.9
            sound: "button.menu"

            Behaviour { type: "NavButton"; property string templateReference: "Prefabs/Modals/OptionsModal"; property bool isModal: true }

            Icon { anchors.centerIn: parent; size: 64; source: "ui/ui-gear" }
            ConnectBadge { anchors { right: parent.right; bottom: parent.bottom; bottomMargin: -10 } }
            SupportBadge { anchors { right: parent.right; top: parent.top; topMargin: -6; rightMargin: -6 } }
        }
    }
}
