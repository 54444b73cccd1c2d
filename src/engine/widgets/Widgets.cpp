#include "engine/qt/Items.h"

namespace Tovrik {

void RegisterWidgets() {}

} // namespace Tovrik
