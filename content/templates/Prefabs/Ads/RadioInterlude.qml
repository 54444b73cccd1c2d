import Tovrik

// Stands in for an advertisement, above everything of the game's.
Graphic {
    property int sortingOrder: 900
    property bool blocksInput: true

    anchors.fill: parent
    color: Theme.colors.night

    Behaviour { type: "RadioInterlude"; property var sponsors: ["smokehouse", "turnip", "lighthouse", "reindeer"] }

    Image { anchors.fill: parent; source: "scenes/backdrop"; opacity: 0.6 }
    ColumnLayout {
        anchors.centerIn: parent
        width: 650
        spacing: 28

        RowLayout {
            spacing: Look.gap
            Layout.alignment: Qt.AlignCenter

            Icon { source: "icons/boost-radio"; size: 96 }
            TitleText { token: "propaganda.title" }
            Tag { token: "interlude.onair"; color: Theme.colors.red }
        }
        Row {
            spacing: 10
            Layout.alignment: Qt.AlignCenter

            Repeater {
                model: 21

                Item {
                    required property int index
                    width: 14
                    height: 70

                    RoundedBox {
                        anchors.centerIn: parent
                        width: 14
                        height: 16
                        radius: 7
                        color: Theme.colors.amber

                        SequentialAnimation on height {
                            loops: Animation.Infinite
                            NumberAnimation { to: 30 + index * 17 % 41; duration: 170 + index * 53 % 190 }
                            NumberAnimation { to: 16; duration: 210 + index * 31 % 160 }
                        }
                    }
                }
            }
        }
        TapArea {
            id: btn_Sponsor
            implicitHeight: notice.implicitHeight + 80
            pressedScale: 0.99
            Layout.fillWidth: true

            Tile { anchors.fill: parent; radius: 36; color: Look.panel }
            ColumnLayout {
                id: notice
                x: 36
                y: 36
                width: parent.width - 72
                spacing: Look.gap

                CaptionText { token: "interlude.intro"; Layout.fillWidth: true }
                Showcase { id: showcase; size: 260 }
                TitleText { id: txt_Sponsor; color: Theme.colors.amber; Layout.fillWidth: true }
                BodyText { id: txt_Slogan; size: 34; Layout.minimumHeight: 130 }
            }
        }
        ProgressBar { id: bar_Time; implicitHeight: 56 }
        CaptionText { token: "interlude.hint"; Layout.fillWidth: true }
    }
    CloseCross { id: btn_Close; anchors { top: parent.top; right: parent.right; margins: Look.margin } }
}
