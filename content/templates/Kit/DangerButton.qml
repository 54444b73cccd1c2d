import Tovrik

QelButton { color: Theme.colors.red }
