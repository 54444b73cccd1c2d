import Tovrik

// Every piece of the kit on three pages; tests/journeys/kit.journey takes its pictures.
WindowFrame {
    title: "The kit"
    icon: "ui/ui-lantern"
    windowName: "KitGallery"
    header: CurrencyPill { text: "1,250" }

    ColumnLayout {
        anchors { fill: parent; margins: Look.margin }
        spacing: Look.gap

        TabBar {
            Tab { id: tab_Controls; text: "Controls"; isOn: true }
            Tab { id: tab_Cards; text: "Cards"; icon: "ui/ui-cards" }
            Tab { id: tab_Lists; text: "Lists"; Badge { x: parent.width - 40; y: -14; text: "3" } }
        }
        ColumnLayout {
            visible: tab_Controls.isOn
            spacing: Look.gap

            SectionHeader { text: "Buttons" }
            ButtonRow {
                PrimaryButton { text: "Rank up"; Layout.fillWidth: true }
                SecondaryButton { text: "Later"; Layout.fillWidth: true }
            }
            ButtonRow {
                ConfirmButton { text: "Watch"; icon: "ui/ui-ad"; Layout.fillWidth: true }
                DangerButton { text: "Start over"; Layout.fillWidth: true }
            }
            ButtonRow {
                PriceButton { text: "120" }
                PriceButton { text: "4,800"; icon: "icons/science"; interactable: false }
                IconButton { icon: "ui/ui-gear" }
            }
            SectionHeader { text: "Settings" }
            RowLayout {
                spacing: Look.margin
                Switch { id: tgl_Lamps; isOn: true }
                Switch {}
                CheckBox { text: "Lamps"; isOn: true }
                CheckBox { text: "Fog" }
            }
            SliderBar { value: 0.6 }
            RowLayout {
                spacing: Look.gap
                InputField { text: "Harbour master" }
                DropdownField { options: ["English", "Deutsch", "日本語"] }
            }
            ProgressBar { value: 0.62; text: "62 / 100" }
            ProgressBar { value: 0.02; fillColor: Theme.colors.amber; text: "Nearly empty" }
            Item { Layout.fillHeight: true }
        }
        ColumnLayout {
            visible: tab_Cards.isOn
            spacing: Look.margin

            Banner { text: "New hands!" }
            RowLayout {
                spacing: Look.margin
                Layout.alignment: Qt.AlignHCenter

                Card { picture: "researchers/RS0003"; text: "Level 4" }
                Card { picture: "researchers/RS0042"; text: "Level 2"; color: Theme.colors.violet; Badge { x: parent.width - 34; y: -12 } }
                Card { picture: "icons/gold-chest"; text: "1,200"; color: Theme.colors.amber; Tag { x: -10; y: -14; text: "Best value"; color: Theme.colors.red; rotation: -6 } }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                Showcase { picture: "icons/ga-gold" }
                ColumnLayout {
                    CurrencyPill { icon: "icons/science"; text: "18.4 K" }
                    TimerPill { text: "3h 12m" }
                    Tag { text: "Epic" }
                }
                Spinner { Layout.leftMargin: 48 }
            }
            Section {
                spacing: 4
                HeadingText { text: "A heading" }
                BodyText { text: "Body text wraps, and says what the harbour needs in as few words as it can." }
                CaptionText { text: "A quiet caption" }
            }
            Bubble {
                implicitHeight: 96
                Layout.fillWidth: true
                BodyText { anchors.fill: parent; color: Look.ink; text: "Mind the herring." }
            }
            Item { Layout.fillHeight: true }
        }
        ListFrame {
            visible: tab_Lists.isOn
            Layout.fillHeight: true

            Repeater {
                model: ["turnip", "herring", "log", "ingot", "trawler", "sawmill", "anvil", "kite", "whale", "moon"]

                Tile {
                    implicitHeight: 140
                    Layout.fillWidth: true

                    RowLayout {
                        anchors { fill: parent; margins: Look.gap; bottomMargin: 20 }
                        spacing: Look.gap

                        Icon { size: 96; source: "icons/" + modelData }
                        ColumnLayout {
                            HeadingText { text: modelData; uppercase: true; size: 28; Layout.alignment: Qt.AlignLeft }
                            ProgressBar { value: 1 - index / 10; text: (10 - index) + " / 10" }
                        }
                        PriceButton { implicitWidth: 180; text: 20 * (index + 1) }
                    }
                }
            }
        }
    }
}
