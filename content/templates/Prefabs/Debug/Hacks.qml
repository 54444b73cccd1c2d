import Tovrik

// The hacks panel, for developers only, so its words are not translated.
Item {
    anchors.fill: parent

    Behaviour {
        type: "HacksPresenter"
        property Component template_HacksItemPresenter: HacksItem {}
        property Component template_CheatTitle: CheatTitle {}
        property Component template_CheatButton: CheatButton {}
    }

    Panel {
        // Above the windows and the tutorials, below the modals that its cheats open.
        property int sortingOrder: 19
        anchors { fill: parent; margins: Look.gap; topMargin: 60 }

        ColumnLayout {
            anchors { fill: parent; margins: Look.margin }
            spacing: Look.gap

            RowLayout {
                TitleText { text: "Hacks"; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
                CloseCross { id: btn_Close }
            }

            TabBar {
                Tab { id: tgl_ResourceHacks; text: "Res"; implicitWidth: 90 }
                Tab { id: tgl_MiscCheatsList; text: "Cheats"; implicitWidth: 90 }
                Tab { id: tgl_HardReset; text: "Reset"; implicitWidth: 90 }
                Tab { id: tgl_SaveLoad; text: "Save"; implicitWidth: 90 }
                Tab { id: tgl_Leaderboard; text: "Board"; implicitWidth: 90 }
                Tab { id: tgl_AbTest; text: "A/B"; implicitWidth: 90 }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ListFrame { id: go_ResourceHacks; anchors.fill: parent; visible: false }

                Inset {
                    id: go_MiscCheats
                    anchors.fill: parent
                    visible: false

                    ScrollView {
                        id: cheatScroll
                        anchors { fill: parent; topMargin: 5; bottomMargin: 2 }

                        Item {
                            width: cheatScroll.width
                            height: go_CheatRows.implicitHeight + 2 * Look.gap

                            GridLayout {
                                id: go_CheatRows
                                x: Look.gap
                                y: Look.gap
                                width: parent.width - 2 * Look.gap - 16
                                columns: 2
                                columnSpacing: 12
                                rowSpacing: 12
                            }
                        }
                    }
                    ScrollBar {
                        view: cheatScroll
                        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: Look.gap; rightMargin: 4 }
                    }
                }

                ColumnLayout {
                    id: go_HardReset
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    spacing: Look.gap
                    visible: false

                    Behaviour { type: "HardResetPresenter" }
                    BodyText { text: "Wipe the chosen saves from this device and the cloud, then quit."; horizontalAlignment: Text.AlignLeft }
                    CheckBox { id: tgl_All; text: "All"; Layout.fillWidth: true }
                    CheckBox { id: tgl_Evergreen; text: "Evergreen game"; Layout.fillWidth: true }
                    CheckBox { id: tgl_Lte; text: "Event game"; Layout.fillWidth: true }
                    CheckBox { id: tgl_Shared; text: "Shared save"; Layout.fillWidth: true }
                    DangerButton { id: btn_Go; text: "Hard reset"; Layout.fillWidth: true }
                }

                ColumnLayout {
                    id: go_ImportExport
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    spacing: Look.gap
                    visible: false

                    Behaviour { type: "ImportExportPresenter" }
                    BodyText { id: lbl_lastAction; text: "Copy this game's save, or paste one to play it."; horizontalAlignment: Text.AlignLeft }
                    SecondaryButton { id: btn_CopyToClipboard; text: "Copy"; Layout.fillWidth: true }
                    SecondaryButton { id: btn_PasteFromClipboard; text: "Paste"; Layout.fillWidth: true }
                    DangerButton { id: btn_Import; text: "Import and quit"; Layout.fillWidth: true }
                }

                GridLayout {
                    id: go_Leaderboard
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    columns: 2
                    columnSpacing: Look.gap
                    rowSpacing: Look.gap
                    visible: false

                    Behaviour { type: "DevLeaderboardHacksPopup" }
                    BodyText { text: "Position"; horizontalAlignment: Text.AlignLeft }
                    InputField { id: txt_Position; text: "1" }
                    BodyText { text: "Participants"; horizontalAlignment: Text.AlignLeft }
                    InputField { id: txt_NumParticipants; text: "1" }
                    BodyText { text: "Score"; horizontalAlignment: Text.AlignLeft }
                    InputField { id: txt_Score; text: "0" }
                    BodyText { text: "Next score"; horizontalAlignment: Text.AlignLeft }
                    InputField { id: txt_ScoreAtNextPosition; text: "1" }
                    BodyText { id: lbl_Status; text: "A local leaderboard, for this event."; horizontalAlignment: Text.AlignLeft; Layout.columnSpan: 2 }
                    PrimaryButton { id: btn_Apply; text: "Apply"; Layout.columnSpan: 2; Layout.fillWidth: true }
                }

                Inset {
                    id: go_AbTest
                    anchors.fill: parent
                    visible: false

                    Behaviour {
                        type: "AbTestModal"
                        property Component abTestHackViewTemplate: AbTestHackView {}
                        property Item contentParent: abTestRows
                    }
                    ScrollView {
                        id: abTestScroll
                        anchors { fill: parent; margins: Look.gap }

                        Item {
                            width: abTestScroll.width
                            height: abTestRows.implicitHeight

                            ColumnLayout { id: abTestRows; width: parent.width - 16; spacing: Look.gap }
                        }
                    }
                }
            }
        }
    }
}
