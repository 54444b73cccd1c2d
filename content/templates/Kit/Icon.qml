import Tovrik

Image {
    property real size: 64

    width: size
    height: size
    preserveAspect: true
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    Layout.alignment: Qt.AlignCenter
}
