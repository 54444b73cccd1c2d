import Tovrik

QelButton { color: Look.steel }
