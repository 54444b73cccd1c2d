import Tovrik

// An inset that holds a column and is as high as that.
Inset {
    id: section
    default property alias body: sectionBody.data
    property real padding: Look.margin
    property alias spacing: sectionBody.spacing

    implicitHeight: sectionBody.implicitHeight + 2 * padding
    Layout.fillWidth: true

    ColumnLayout {
        id: sectionBody
        x: section.padding
        y: section.padding
        width: section.width - 2 * section.padding
        spacing: Look.gap

        ContentSlot { owner: section }
    }
}
