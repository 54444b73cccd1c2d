import Tovrik

RowLayout {
    id: sectionHeader
    property alias text: txt_Label.text
    property alias token: txt_Label.token
    property alias color: txt_Label.color

    spacing: Look.gap
    Layout.fillWidth: true
    Layout.fillHeight: false

    Divider { Layout.minimumWidth: 24 }
    HeadingText {
        id: txt_Label
        color: Theme.colors.amber
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
    }
    Divider { Layout.minimumWidth: 24 }
}
