import Tovrik

Tile {
    implicitHeight: linkColumn.implicitHeight + 40
    Layout.fillWidth: true

    Behaviour {
        type: "LinkAccountView"
        property string linkButtonTheme: "Primary"
        property string unlinkButtonTheme: "Neutral"
        property string standardButtonStyle: "Warning"
        property string playGamesIcon: "ui/ui-cloud"
    }

    ColumnLayout {
        id: linkColumn
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10

        RowLayout {
            spacing: 12

            Icon { id: img_Platform; size: 56 }
            HeadingText { token: "settings.account"; size: 30; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            Tag { id: go_LinkedText; token: "settings.linked"; color: Theme.colors.teal }
        }
        BodyText { token: "settings.account.hint"; size: 24; horizontalAlignment: Text.AlignLeft }
        RowLayout {
            spacing: 10

            ServiceButton { id: btn_DeleteData; token: "settings.deletedata" }
            ServiceButton { id: btn_Link }
        }
    }
}
