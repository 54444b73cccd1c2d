import Tovrik

// The buttons at the foot of a modal. The one that goes ahead stands on the right.
RowLayout {
    spacing: 20
    Layout.topMargin: 4
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignHCenter
}
