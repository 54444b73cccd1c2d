#include "engine/qt/SignalRelay.h"
