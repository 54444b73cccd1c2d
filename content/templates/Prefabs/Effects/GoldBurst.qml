import Tovrik

EnergyBurst { color: Theme.colors.amber }
