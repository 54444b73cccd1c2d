import Tovrik

SectionHeader { Layout.topMargin: 8 }
