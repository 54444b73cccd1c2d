import Tovrik

TitleText {
    size: 32
    tabular: true
}
