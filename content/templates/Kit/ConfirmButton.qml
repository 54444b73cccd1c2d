import Tovrik

QelButton { color: Theme.colors.teal }
