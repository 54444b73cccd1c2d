import QtQuick

// Frames the game in a window that is wider or taller than its layouts allow.
Image {
    anchors.fill: parent
    source: visible ? "../scenes/backdrop.svg" : ""
    fillMode: Image.PreserveAspectCrop
}
