import Tovrik

// A header over a grid of cards made from `itemTemplate`. Children stand between the two.
ColumnLayout {
    id: section
    default property alias body: sectionBody.data
    property alias headerId: sectionHeader.headerId
    property alias token: sectionHeader.localizationToken
    property alias icon: sectionHeader.icon
    property int columns: 3
    property string itemTemplate

    spacing: 0
    Layout.fillWidth: true
    Layout.fillHeight: false

    StoreHeader { id: sectionHeader }
    ColumnLayout {
        spacing: 0
        Layout.margins: Look.gap
        Layout.topMargin: 4
        Layout.bottomMargin: 28

        ColumnLayout {
            id: sectionBody
            spacing: Look.gap

            ContentSlot { owner: section }
            // A layout whose children are all hidden would keep its last height.
            Item {}
        }
        Spinner { id: loadingSpinner }
        GridLayout {
            id: storeItemParent
            columns: section.columns
            Layout.topMargin: Look.gap
            columnSpacing: 12
            rowSpacing: 20
            Layout.fillWidth: true
        }
    }
}
