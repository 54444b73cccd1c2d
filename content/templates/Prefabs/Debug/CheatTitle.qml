import Tovrik

HeadingText { size: 34; horizontalAlignment: Text.AlignLeft; Layout.columnSpan: 2; Layout.fillWidth: true }
