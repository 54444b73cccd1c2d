import Tovrik
import ".."

// The tabs and the generators of the industry in view. Its top edge moves between two heights.
Item {
    id: industryPanel
    property real raisedTop
    property real loweredTop

    // The drag raises `lift` from nothing to all of this, so the panel keeps its state when the window is resized.
    Item {
        y: industryPanel.raisedTop
        width: parent.width
        height: industryPanel.loweredTop - y

        Item { id: lift; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 0 }
    }

    Item {
        id: trn_GeneratorPanel
        y: industryPanel.loweredTop - lift.height
        width: parent.width
        height: parent.height - y

        Behaviour { type: "GeneratorCollectionPresenter"; property string rowTemplate: "Prefabs/Generators/GeneratorRow" }
        Behaviour {
            type: "RootUIDragHandler"
            property Item outterScrollRect: lift
            property Item innerScroll: childScrollRect
            property real minAnchorPosition: 0
        }

        Graphic {
            property bool blocksInput: true
            anchors { fill: parent; topMargin: strip.y + strip.height - 8 }
            color: Look.inset
        }
        ScrollView {
            id: childScrollRect
            anchors { fill: parent; topMargin: strip.y + strip.height }

            Item {
                width: childScrollRect.width
                height: trn_StandardContainer.implicitHeight + 30

                ColumnLayout { id: trn_StandardContainer; x: 12; y: 12; width: parent.width - 24; spacing: 8 }
                Item {
                    Behaviour { type: "ResourceArrowPresenter"; property Item arrowAnimator: resourceArrow }
                    // At the first worker's tool, clear of the face.
                    PointingArrow { id: resourceArrow; x: 134; y: 92; scale: 0.5; visible: false }
                }
            }
        }
        ScrollBar {
            view: childScrollRect
            width: 6
            anchors { top: childScrollRect.top; bottom: parent.bottom; right: parent.right; margins: 12; rightMargin: 3 }
        }

        // Behind the tabs.
        Graphic { y: 52; width: parent.width; height: 40; color: Theme.colors.night }
        IndustryBar { id: industryBar; x: 8; width: parent.width - 16; height: Look.touch }

        Item {
            id: strip
            y: Look.touch - 4
            width: parent.width
            height: 84

            Behaviour { type: "ActiveIndustryView" }

            Panel { anchors { fill: parent; leftMargin: -12; rightMargin: -12 } radius: 0; color: Look.raised; lip: 5; highlight: 0 }
            CaptionText {
                id: txt_Industry
                x: 20
                y: 6
                width: parent.width - 340
                height: 28
                size: 22
                uppercase: true
                letterSpacing: 0.06
                horizontalAlignment: Text.AlignLeft
            }
            RowLayout {
                x: 20
                y: 30
                width: parent.width - 340
                height: 46
                spacing: 10

                NumberText { id: txt_OnHand; size: 34; color: Theme.colors.amber; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth }
                HeadingText { id: txt_Resource; size: 28; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            }
            Item {
                x: parent.width - 312
                y: 4
                width: 148
                height: 72
                clip: true

                // The ferry's sign takes the place of the harbour while that is covered.
                Item {
                    id: ferrySign
                    y: -100
                    width: parent.width
                    height: parent.height

                    Behaviour { type: "CollapsibleContextPresenter" }
                    Behaviour { type: "GeneratorRatePresenter"; property string generatorId: "ferry" }

                    CaptionText { id: txt_Generator; x: 62; y: 8; width: 84; height: 28; size: 22 }
                    ProgressBar {
                        x: 60
                        y: 38
                        width: 88
                        height: 22

                        Behaviour { type: "PrimaryGeneratorProgressView" }
                    }
                    Icon { id: icn_Generator; y: 6; size: 58 }
                }
            }
            BuyModifierButton {
                id: btn_BuyModifier
                x: parent.width - width - 12
                y: 7
                implicitWidth: 140
                implicitHeight: 66
                depth: 7
                radius: 18
                textSize: 32

                Behaviour { type: "TutorialTarget"; property string targetId: "Buy Modifier Button"; property string registerOn: "Created" }

                // The strip is too low for a full touch target, so this reaches over its edges.
                Item { property bool blocksInput: true; anchors { fill: parent; margins: -12; bottomMargin: -18 } }
            }
        }

        HintArrow { id: img_IdleHintArrow }
        UnlockIndustry { id: unlockIndustryView; anchors { fill: parent; topMargin: strip.y } }
    }
}
