import Tovrik

// Stands in for the game when one of the player's files keeps it from starting: the file, what to do, and a
// way out. It is built of nothing that needs the game's services.
Item {
    id: window
    property bool blocksInput: true
    property int sortingOrder: 18

    Behaviour { type: "UnusableFileWindow" }

    Item {
        anchors.fill: parent
        clip: true

        Image {
            anchors.centerIn: parent
            width: Math.max(window.width, window.height / 1.75)
            height: width * 1.75
            source: "scenes/loading"
        }
    }

    ModalFrame {
        id: go_Frame
        anchors.fill: parent
        token: "files.unusable.title"
        closable: false
        accent: Look.warning

        Icon { size: 128; source: "ui/ui-warning" }
        BodyText { id: txt_Problem }
        Section {
            padding: 24
            BodyText { id: txt_Path; font: "BodyBold"; size: 26; color: Theme.colors.amber }
        }
        BodyText { id: txt_Remedy }
        PrimaryButton { id: btn_Quit; token: "files.unusable.quit"; Layout.minimumWidth: 320 }
    }
}
