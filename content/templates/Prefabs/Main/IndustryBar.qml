import Tovrik

Item {
    Behaviour { type: "ToggleGroup" }
    Behaviour {
        type: "IndustryBarView"
        property list<Item> industryTabViews: [tab0, tab1, tab2, tab3, tab4]
        property real explandedTabWidth: 270
    }

    Row {
        IndustryTab { id: tab0 }
        IndustryTab { id: tab1 }
        IndustryTab { id: tab2 }
        IndustryTab { id: tab3 }
        IndustryTab { id: tab4 }
    }
}
