import Tovrik

ModalFrame {
    token: "support.faq.title"

    Behaviour {
        type: "SupportFaqModal"
        property string sectionTemplate: "Prefabs/Support/FaqSection"
        property string questionTemplate: "Prefabs/Support/FaqQuestion"
    }

    ListFrame { id: list_Faq; implicitHeight: 760; Layout.fillWidth: true }
    BodyText { token: "support.standin"; size: 24; color: Look.muted }
    SecondaryButton { id: btn_Contact; token: "support.contact"; icon: "ui/ui-chat"; textSize: 30; Layout.fillWidth: true }
}
