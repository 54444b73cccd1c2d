import Tovrik

Item {
    anchors.fill: parent

    Behaviour {
        type: "RewardTrackView"
        property string tierTemplate: "Prefabs/Track/TierRow"
        property int topPadding: 230
    }

    Item {
        id: lanes
        width: parent.width
        height: 60

        HeadingText { x: Look.gap; width: parent.width / 2 - 70; height: parent.height; size: 30; token: "rewardtrackview.lane.free" }
        HeadingText {
            x: parent.width / 2 + 54
            width: parent.width / 2 - 70
            height: parent.height
            size: 30
            color: Qt.lighter(Theme.colors.violet, 1.3)
            token: "rewardtrackview.lane.premium"
        }
    }
    Inset {
        anchors { fill: parent; topMargin: lanes.height }

        ScrollView {
            id: scrollRect
            anchors { fill: parent; topMargin: 5; bottomMargin: 2 }

            Item {
                width: scrollRect.width
                height: column.implicitHeight + Look.gap + 6

                ColumnLayout {
                    id: column
                    y: 6
                    width: parent.width
                    spacing: 0

                    ColumnLayout { id: tform_AvailableTiersParent; spacing: 0 }
                    Item {
                        id: rewardTrackSkipTierView
                        implicitHeight: 104
                        Layout.fillWidth: true

                        Behaviour { type: "RewardTrackSkipTierView"; property Item content: btn_SkipTier; property Item newParent: overlay }
                        Rail { anchors.horizontalCenter: parent.horizontalCenter; height: parent.height }
                        Graphic { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2; width: 18; height: y; color: Look.raised }
                        Graphic { y: parent.height / 2 - 2; width: parent.width; height: 4; color: Qt.alpha(Theme.colors.amber, 0.6) }
                        PriceButton {
                            id: btn_SkipTier
                            width: 320
                            height: Look.touch
                            token: "rewardtrackview.skip"
                            textSize: 32
                            color: Look.steel
                            sound: "button.click"

                            Behaviour {
                                type: "NavButton"
                                property string templateReference: "Prefabs/Modals/PurchaseRewardTierModal"
                                property bool isModal: true
                            }
                        }
                    }
                    ColumnLayout { id: tform_LockedTiersParent; spacing: 0 }
                    Rail {
                        implicitHeight: 32
                        Layout.preferredWidth: 24
                        Layout.alignment: Qt.AlignCenter

                        RoundedBox { id: rewardTrackFill; anchors { fill: parent; margins: -1; leftMargin: 3; rightMargin: 3 } radius: 0; color: Look.raised }
                    }
                    Tile {
                        implicitHeight: endless.implicitHeight + 2 * Look.margin + 6
                        Layout.fillWidth: true
                        Layout.leftMargin: Look.gap
                        Layout.rightMargin: Look.gap

                        ColumnLayout {
                            id: endless
                            x: Look.margin
                            y: Look.margin
                            width: parent.width - 2 * Look.margin
                            spacing: Look.gap

                            HeadingText { id: txt_Header; color: Theme.colors.amber; Layout.fillWidth: true }
                            BodyText { id: txt_Body; size: 28 }
                            RowLayout {
                                spacing: Look.gap

                                Icon { id: img_RewardIcon; size: 110 }
                                ColumnLayout {
                                    spacing: 0

                                    NumberText { id: txt_Quantity; size: 44; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
                                    KitText { id: txt_Desc; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
                                }
                                ConfirmButton {
                                    id: btn_ClaimStacks
                                    token: "rewardtrackview.claim"
                                    sound: "reward.claim"

                                    Badge { id: go_StackedRewardCountBadge; anchors { right: parent.right; top: parent.top; margins: -14 } }
                                }
                            }
                        }
                    }
                }
                Item { id: overlay; anchors.fill: parent }
            }
        }
        ScrollBar {
            view: scrollRect
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: Look.gap; rightMargin: 4 }
        }
    }
}
