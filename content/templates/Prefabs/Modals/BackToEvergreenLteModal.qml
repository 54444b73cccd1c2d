import Tovrik

ModalFrame {
    Behaviour { type: "BackToEvergreenLteView"; property string navElementName: "BackToEvergreen" }

    // The harbour bell rings where the close button would be.
    overlay: Icon { id: go_TopBackgroundNoClose; x: parent.width - 84; y: -36; size: 108; rotation: 14; source: "ui/ui-bell" }

    Showcase { picture: "icons/back-to-evergreen"; size: 180 }
    HeadingText { id: txt_SubTitle; color: Theme.colors.amber; tabular: true; Layout.fillWidth: true }
    Section { BodyText { id: txt_Description } }
    PrimaryButton { id: btn_Leave; token: "backtoevergreen.leave"; icon: "ui/ui-anchor"; implicitWidth: 380 }
}
