/*
 * Wires the theme services into the container and registers the components that templates can
 * attach. ThemeService takes the icon, audio, string and font services bound beside it, plus an
 * asset bundle service that must be bound elsewhere. The two functions share no state here.
 */
#include "ui/theme/ThemeModule.h"

#include "runtime/Container.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/AudioTriggers.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizeGameData.h"
#include "ui/localization/LocalizedFontService.h"
#include "ui/localization/LocalizedText.h"
#include "ui/theme/IconService.h"
#include "ui/theme/ThemeService.h"
#include "ui/theme/ThemeSwaps.h"
#include "ui/widgets/AspectRatio.h"
#include "ui/widgets/RichTextAnimatedColor.h"

namespace Tovrik {

void BindThemeModule(Container& container)
{
    // The container borrows the instance that LocalizationService::Instance() gives, and so does
    // not make one of its own.
    container.Borrowed<LocalizationService>(LocalizationService::Instance());
    container.Singleton<LocalizedFontService>();
    container.PerInjection<ICommandHandler<LocalizeGameDataCommand>, LocalizeGameDataCommandHandler>();
    container.Singleton<IconService>();
    container.Singleton<AudioController>();
    // This has to be a singleton: the constructor of ThemeService throws while another instance is
    // registered.
    container.Singleton<ThemeService>();
}

void RegisterThemeComponents()
{
    RegisterComponents<LocalizedText, LocalizedDropdown, LocalizationIgnore, LocalizationFontIgnore>();
    RegisterComponents<PlayAudioOnToggleClick, PlayAudioOnDeniedClick>();
    RegisterComponents<AudioComponent, PlayAudioOnButtonClick, PlayAudioOnEnable, PlayAudioOnDisable>();
    RegisterComponents<IconSwap>();
    RegisterComponents<AudioComponent, PlayAudioOnButtonClick, PlayAudioOnEnable, PlayAudioOnDisable,
                       PlayAudioOnWindowClose, AdjustLoopingAudioVolumeWhenHidden>();
    RegisterComponents<AspectRatioObjectActiveToggler, BackgroundBarFill, CameraViewportAdjuster,
                       CanvasScalerMatchAdjuster>();
    RegisterComponents<IconSwap, RichTextAnimatedColor>();
    RegisterThemeSwaps();
}

} // namespace Tovrik
