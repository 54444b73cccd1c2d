import Tovrik

// A row whose last child stands on the left.
RowLayout { layoutDirection: Qt.RightToLeft }
