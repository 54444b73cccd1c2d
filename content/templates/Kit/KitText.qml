import Tovrik

// The base of the named text styles. With a `token` it translates itself; its font follows the language.
Label {
    property string token

    color: Look.text
    outlineColor: Look.ink
    Layout.alignment: Qt.AlignCenter

    Behaviour { type: "LocalizedText" }
}
