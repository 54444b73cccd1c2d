/*
 * Makes the widget types of the included headers known to the engine in one call, so that
 * templates can attach them. The types are passed as template arguments alone, so no component is
 * made here, and each call gathers related behaviours: buttons and toggles, followers of flags,
 * small interactions, animations, fitting to text and screen, dragging, list headings and
 * scrolling.
 */
#include "ui/widgets/ControlsModule.h"

#include "ui/widgets/FlagComponents.h"
#include "ui/widgets/ListHeaders.h"
#include "ui/widgets/QelToggle.h"
#include "ui/widgets/RootUIDragHandler.h"
#include "ui/widgets/ScreenAdaptation.h"
#include "ui/widgets/ScrollListComponents.h"
#include "ui/widgets/SmallAnimations.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/TabGroup.h"
#include "ui/widgets/TextFitters.h"
#include "ui/widgets/VerticalListContentPool.h"

namespace Tovrik {

void RegisterControlComponents()
{
    RegisterComponents<QelButton, QelButtonStateTintableImage, QelToggle, ImageToggle, TabGroup>();
    // `FlagFollower`, the base of the first three, is not listed: its `Apply` is pure virtual, so
    // no object of it can exist. `OffsetObjectWhenFlagChanges` follows its flag without that base.
    RegisterComponents<ToggleActiveStateWhenFlagChanges, ToggleButtonInteractableWhenFlagChanges,
                       ToggleComponentEnabledWhenFlagChanges, OffsetObjectWhenFlagChanges>();
    RegisterComponents<HyperlinkText, ButtonUrl, MaximizeAnchors, DestroyOnCreate, DisableOnCreate,
                       InvisibleGraphic, ScaleChildrenOnButtonDown, MoveChildrenOnButtonDown,
                       AnimationEvent>();
    RegisterComponents<Pulse, PunchScale, RawImageAnimation, Rotate, TweenAnchors, ImagePulseColor,
                       LerpImageColor, AnimatedImageRandomPlayTimer, Bounce, CharacterIdleAnimation>();
    RegisterComponents<RichTextFitter, RichTextSizeFitter, SafeArea, ScaleContentForScreenSize>();
    RegisterComponents<RootUIDragHandler, CollapsibleContextPresenter>();
    RegisterComponents<VerticalListContentPool, InitOnStart, ListHeader, ListSectionHeaderView,
                       RichText_StickyHeaderView>();
    RegisterComponents<ScrollListAutoVisElement, VertScrollListAutoVisElement, ScrollRectPlatformTweaked,
                       ScrollbarInitialSize>();
}

} // namespace Tovrik
