import Tovrik

ModalFrame {
    Behaviour {
        type: "ResearcherDetailsModal"
        property string navElementName: "ResearcherDetails"
        property list<Item> rarityTinted: [img_TargetFrame]
        property list<Item> uncommonTinted: [img_Trim]
        property list<Item> supremeTinted: [img_Halo]
    }
    Behaviour { type: "MacTuberActionTracker" }

    // Dark enough that the name, in the colour of its rarity, stands out on the banner.
    accent: Qt.darker(img_Trim.color, 2.2)
    underlay: Rays { id: img_Halo; anchors.centerIn: parent; width: 1300; color: "transparent" }

    RowLayout {
        spacing: 20

        Item { id: go_CardHolder; implicitWidth: 240; implicitHeight: 414 }
        ColumnLayout {
            spacing: 12
            Layout.topMargin: 14
            Layout.bottomMargin: 10
            Layout.fillWidth: true

            RowLayout {
                spacing: 14

                Tile {
                    id: img_TargetFrame
                    implicitWidth: 104
                    implicitHeight: 108

                    Behaviour { type: "QelTriColorBox" }
                    Inset { anchors { fill: parent; margins: 9; bottomMargin: 13 } radius: 13 }
                    Icon { id: img_Target; x: 14; y: 14; size: 76 }
                }
                HeadingText {
                    id: txt_Rarity
                    wrap: true
                    lineHeight: 1
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.preferredHeight: 104
                }
            }
            RoundedBox { id: img_Trim; implicitHeight: 4; radius: 2; color: Look.steel; Layout.fillWidth: true }
            BodyText {
                id: txt_Description
                size: 28
                horizontalAlignment: Text.AlignLeft
                Layout.fillHeight: true
                Layout.preferredHeight: 100
            }
            ResearcherEffect { id: effectView }
        }
    }
    ColumnLayout {
        id: go_Actions
        spacing: Look.margin

        Section {
            id: go_LevelProgress
            spacing: 10

            RowLayout {
                spacing: 12

                Icon { source: "icons/cards" }
                ProgressBar { id: bar_Cards; implicitHeight: 52 }
            }
            CaptionText { id: txt_CopiesNeeded; size: 28; Layout.fillWidth: true }
        }
        RowLayout {
            id: go_LevelUp
            spacing: Look.margin

            HeadingText { token: "researcherdetails.levelup"; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            PriceButton {
                id: btn_Confirm
                icon: "icons/science"
                color: Theme.colors.amber
                Layout.preferredWidth: 300
                Layout.rightMargin: 40

                ReadyGlint { id: go_Glow; z: -1; anchors { fill: parent; margins: 4 } radius: 20 }
            }
        }
        Section {
            id: go_VisitShop

            BodyText { token: "researcherdetails.notfound.store" }
            PrimaryButton { id: btn_VisitStore; icon: "ui/ui-store"; token: "researcherdetails.visitstore" }
        }
        Section {
            id: go_VisitEvent

            BodyText { token: "researcherdetails.notfound.event" }
            PrimaryButton { id: btn_VisitEvent; icon: "ui/ui-event"; token: "researcherdetails.visitevent" }
        }
        Section {
            id: go_MaxLevel

            Icon { source: "ui/ui-star" }
            BodyText { token: "researcherdetails.maxlevel" }
        }
    }
}
