import Tovrik

// One multiplier in a generator's details.
Inset {
    property alias icon: img_Icon.source
    property alias token: txt_Name.token

    implicitWidth: 100
    implicitHeight: 134
    Layout.fillWidth: true

    Icon { id: img_Icon; x: (parent.width - width) / 2; y: 12; size: 50 }
    NumberText { id: txt_Amount; x: 6; y: 62; width: parent.width - 12; height: 38; size: 30; minSize: 14 }
    CaptionText { id: txt_Name; x: 6; y: 98; width: parent.width - 12; height: 28; size: 22 }
}
