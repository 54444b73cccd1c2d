import Tovrik

// The gold that the game's pages still hold.
Item {
    width: connectRewardsContainer.width
    height: connectRewardsContainer.height

    Behaviour { type: "ConnectRewardsIndicatorView" }
    Badge { id: connectRewardsContainer; height: 38; visible: false }
}
