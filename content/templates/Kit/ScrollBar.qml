import Tovrik

// Shows where a vertical scroll view stands. Anchor it beside the view.
Item {
    id: scrollBar
    property Item view
    // The handle's share of the track.
    property real handleSize: view ? view.visibleShare : 0

    width: 8
    opacity: view && view.visibleShare < 0.999 ? 1 : 0

    RoundedBox {
        y: scrollBar.view ? Math.max(0, Math.min(1, scrollBar.view.progress)) * (parent.height - height) : 0
        width: parent.width
        height: scrollBar.view ? Math.max(48, parent.height * Math.min(1, scrollBar.handleSize)) : 0
        radius: 4
        color: Qt.alpha(Look.muted, 0.55)
    }
}
