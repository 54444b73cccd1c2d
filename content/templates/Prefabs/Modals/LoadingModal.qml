import Tovrik

ModalRoot {
    Behaviour { type: "LoadingModal"; property bool ignoreBackButton: true }

    Panel {
        anchors.centerIn: parent
        width: 200
        height: 208
        radius: 48

        Spinner { anchors { centerIn: parent; verticalCenterOffset: -4 } size: 120; color: Theme.colors.amber }
    }
}
