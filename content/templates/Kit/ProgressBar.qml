import Tovrik

Inset {
    id: progressBar
    property alias value: img_Fill.fillAmount
    property alias fillColor: img_Fill.color
    property alias text: txt_Label.text

    implicitWidth: 300
    implicitHeight: 44
    radius: Math.min(height / 2, 18)
    color: Theme.colors.night
    lip: 0
    outlineColor: Look.ink
    outlineWidth: Look.outline
    Layout.fillWidth: true

    RoundedBox {
        id: img_Fill
        anchors { fill: parent; margins: progressBar.outlineWidth }
        radius: progressBar.radius - progressBar.outlineWidth
        color: Theme.colors.teal
        fillAmount: 0
        shade: 0.1
        highlight: height * 0.14
        lip: height * 0.16
    }
    NumberText {
        id: txt_Label
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        size: Math.min(progressBar.height * 0.62, 32)
    }
}
