import Tovrik

OperationCardBase {
    needsUnlock: CaptionText { id: txt_Unlock; anchors.fill: parent; color: Look.warning; horizontalAlignment: Text.AlignLeft }
    footer: CaptionText { id: txt_Timer; width: parent.width; height: 32; color: Look.bright }

    Behaviour { type: "ActiveSpecOpsLteProgressView" }

    Icon { size: Look.touch; source: "ui/ui-event" }
}
