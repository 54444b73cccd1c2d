import Tovrik

QelButton { color: Theme.colors.amber }
