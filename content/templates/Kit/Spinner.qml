import Tovrik

Icon {
    size: 96
    source: "ui/ui-spinner"

    NumberAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite }
}
