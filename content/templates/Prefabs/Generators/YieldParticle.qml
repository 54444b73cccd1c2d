import "../Effects"

GainText {}
