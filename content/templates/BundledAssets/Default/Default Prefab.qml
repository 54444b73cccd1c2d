import Tovrik

// Stands in for a template that the theme does not name.
Image {
    width: 128
    height: 128
    source: "BundledAssets/Default/Default Sprite"
}
