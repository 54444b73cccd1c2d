import Tovrik

Section {
    Behaviour { type: "CrossPromoTitleItemView" }

    Icon { id: img_Icon; size: 160; Layout.alignment: Qt.AlignHCenter }
    HeadingText { id: txt_Name; Layout.fillWidth: true }
    BodyText { id: txt_Description; size: 26 }
    ConfirmButton { id: btn_Install; token: "crosspromo.install"; Layout.alignment: Qt.AlignHCenter }
}
