/*
 * Registers the effect, control and navigation components and binds navigation during
 * construction, so that derived fixtures can already bind or register what their screens need.
 */
#include "support/UiFixture.h"

#include "ui/effects/EffectsModule.h"
#include "ui/navigation/NavigationModule.h"
#include "ui/widgets/ControlsModule.h"

namespace Tovrik {

UiFixture::UiFixture()
{
    RegisterEffectComponents();
    RegisterControlComponents();
    RegisterNavigationComponents();
    BindNavigationModule(container);
    navigation = container.Resolve<INavigationService>();
}

void UiFixture::OpenWindow(std::string_view path)
{
    navigation->CreateWindow(Template::Require(path), false);
    Settle();
}

} // namespace Tovrik
