/*
 * Registers the widgets, pairing each item type with its component under a name. The components
 * cast their item to a fixed type, as Slider does with SliderItem, so a pair must not be mixed up.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/qt/ControlItems.h"
#include "engine/widgets/qt/LabelItem.h"

namespace Tovrik {

void RegisterWidgets()
{
    RegisterWidget<GraphicItem, Graphic>("Graphic");
    RegisterWidget<ImageItem, Image>("Image");
    RegisterWidget<RoundedBoxItem, RoundedBox>("RoundedBox");
    RegisterWidget<LabelItem, Label>("Label");
    RegisterWidget<ParticlesItem, ParticleSystem>("Particles");

    RegisterWidget<ButtonItem, Button>("Button");
    RegisterWidget<ToggleItem, Toggle>("Toggle");
    RegisterWidget<SliderItem, Slider>("Slider");
    RegisterWidget<TextFieldItem, TextField>("TextField");
    RegisterWidget<DropdownItem, Dropdown>("Dropdown");
    RegisterWidget<ScrollViewItem, ScrollView>("ScrollView");
    // A group has no item type of its own, so it is registered as a component alone.
    RegisterComponents<ToggleGroup>();
}

} // namespace Tovrik
