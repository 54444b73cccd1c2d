import Tovrik

// The number of replies from support that wait to be read.
Item {
    width: go_Badge.width
    height: go_Badge.height

    Behaviour { type: "HelpshiftBadgePresenter" }
    Badge { id: go_Badge; height: 38; visible: false }
}
