import Tovrik

Rectangle {
    color: Theme.colors.slate

    Behaviour { type: "TitleView" }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 48

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Tovrik"
            color: Theme.colors.snow
            font { family: "League Spartan"; pixelSize: 160; bold: true }
        }
        RowLayout {
            id: go_Windows
            property int lit
            Layout.alignment: Qt.AlignHCenter
            spacing: 24

            Repeater {
                model: 5
                Rectangle {
                    implicitWidth: 88
                    implicitHeight: 120
                    radius: 16
                    color: index < go_Windows.lit ? Theme.colors.amber : Theme.colors.night
                    Behavior on color { ColorAnimation { duration: 200 } }
                }
            }
        }
        Text {
            id: txt_Count
            Layout.alignment: Qt.AlignHCenter
            text: go_Windows.lit
            color: Theme.colors.amber
            font { family: "League Spartan"; pixelSize: 64; bold: true }
        }
    }
}
