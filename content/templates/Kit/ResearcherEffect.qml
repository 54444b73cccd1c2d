import Tovrik

// A researcher's power now and at the next level.
Inset {
    implicitWidth: 360
    implicitHeight: effectRows.implicitHeight + 28
    Layout.fillWidth: true

    Behaviour { type: "ResearcherEffectView" }

    ColumnLayout {
        id: effectRows
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 4

        RowLayout {
            spacing: 6
            Layout.alignment: Qt.AlignCenter
            Layout.fillWidth: false
            Layout.maximumWidth: effectRows.width

            Label { id: txt_EffectIcon; size: 40 }
            NumberText { id: txt_CurrentEffect; size: 38; minSize: 20; tabular: false; Layout.fillWidth: true }
            Icon { id: img_Arrow; size: 36; source: "ui/ui-arrow-right" }
            NumberText { id: txt_NextEffect; size: 38; minSize: 20; tabular: false; Layout.fillWidth: true }
        }
        RowLayout {
            id: go_Automation
            spacing: 8
            Layout.alignment: Qt.AlignCenter
            Layout.fillWidth: false

            Icon { size: 30; source: "ui/ui-gear" }
            HeadingText { id: txt_Automation; size: 26; token: "researcherdetails.automation" }
        }
    }
}
