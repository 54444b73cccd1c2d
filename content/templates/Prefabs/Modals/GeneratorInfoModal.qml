import Tovrik
import "../Generators"

ModalFrame {
    spacing: Look.gap

    Behaviour {
        type: "GeneratorInfoView"
        property string navElementName: "GeneratorInfo"
        property list<Item> costSlots: [cost0, cost1, cost2, cost3]
    }

    RowLayout {
        spacing: 20

        Icon { id: img_GeneratorIcon; size: 148 }
        ColumnLayout {
            spacing: 4

            HeadingText { id: txt_SubTitle; color: Theme.colors.amber; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
            BodyText { id: txt_Description; size: 27; horizontalAlignment: Text.AlignLeft }
        }
    }
    SectionHeader { token: "generatorinfo.cost" }
    RowLayout {
        spacing: 8
        Layout.topMargin: -6

        CurrencyPill { id: cost0; Layout.fillWidth: true }
        CurrencyPill { id: cost1; Layout.fillWidth: true }
        CurrencyPill { id: cost2; Layout.fillWidth: true }
        CurrencyPill { id: cost3; Layout.fillWidth: true }
    }
    RowLayout {
        spacing: 8

        GeneratorStat { id: stat_Power; icon: "icons/power"; token: "generatorinfo.power" }
        GeneratorStat { id: stat_Discount; icon: "icons/price"; token: "generatorinfo.discount" }
        GeneratorStat { id: stat_Speed; icon: "icons/speed"; token: "generatorinfo.speed" }
        GeneratorStat { id: stat_CritChance; icon: "icons/crit"; token: "generatorinfo.critchance" }
        GeneratorStat { id: stat_CritPower; icon: "icons/output"; token: "generatorinfo.critpower" }
    }
    Section {
        id: go_Manager
        padding: 18

        RowLayout {
            spacing: Look.gap

            Item {
                implicitWidth: 192
                implicitHeight: 380

                Item { id: rewardCardViewParent; anchors.fill: parent; scale: 0.8 }
            }
            ColumnLayout {
                spacing: 12

                HeadingText { id: txt_ManagerTitle; Layout.fillWidth: true }
                BodyText { id: txt_ManagerSubHeader; size: 26; Layout.topMargin: -8 }
                ResearcherEffect { id: researcherEffectView; Layout.fillWidth: true }
                BodyText { id: go_InactiveResearcherText; token: "generatorinfo.manager.inactive"; size: 26; color: Look.muted }
                BodyText { id: txt_RankLockedResearcherText; size: 26; color: Theme.colors.amber }
                BodyText { id: txt_MaxLevel; token: "generatorinfo.manager.maxlevel"; size: 26; color: Theme.colors.amber }
                PrimaryButton {
                    id: btn_RankUp
                    implicitHeight: 112
                    Layout.fillWidth: true

                    Behaviour { type: "TutorialTarget"; property string targetId: "Generator Info Level Up Button"; property string registerOn: "Created" }

                    HeadingText { id: go_FindText; anchors { fill: parent; margins: 16 } token: "generatorinfo.manager.find" }
                    Item {
                        id: go_OwnedCardContainer
                        anchors.fill: parent

                        HeadingText { x: 16; y: 10; width: parent.width - 32; height: 40; size: 30; token: "generatorinfo.manager.levelup" }
                        RowLayout {
                            x: (parent.width - width) / 2
                            y: 50
                            spacing: 4

                            Icon { id: img_NextLevelCost; size: 44 }
                            NumberText { id: txt_NextLevelCost }
                        }
                    }
                }
            }
        }
    }
}
