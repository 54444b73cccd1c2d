import Tovrik

// Stands from one reboot to the next, whatever scenes come and go.
Item {
    Behaviour { type: "GameRoot" }
}
