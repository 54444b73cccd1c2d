import Tovrik

EnergyBurst { color: Qt.lighter(Qt.tint(Theme.colors.slate, Qt.alpha(Theme.colors.teal, 0.25)), 2.4) }
