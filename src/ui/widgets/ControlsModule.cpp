#include "ui/widgets/ControlsModule.h"

#include "ui/widgets/QelToggle.h"

namespace Tovrik {

void RegisterControlComponents()
{
    RegisterComponents<QelButton, QelButtonStateTintableImage, QelToggle, ImageToggle>();
}

} // namespace Tovrik
