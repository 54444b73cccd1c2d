/*
 * Draws a developer screen with a row for each ad unit, a sentence for the current fault and a
 * button for each fault. A click only passes its fault to the callback given to Wire; the text
 * changes when ShowState is called with fresh values.
 */
#include "standins/ads/RadioDebugger.h"

#include "platform/ads/AdsUtilities.h"
#include "runtime/Format.h"

namespace Tovrik {
namespace {

const char* FaultName(RadioDebugger::Fault fault)
{
    using enum HarbourRadioAds::Fault;
    switch (fault) {
    case None: return "Every ad loads and plays.";
    case NoFill: return "No ads to load: every load fails for want of ads.";
    case FailToDisplay: return "Ads load, but none can be shown.";
    case Hang: return "Ads load, but a request to show one is never answered.";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

} // namespace

void RadioDebugger::OnCreated()
{
    btn_Close->Clicked().Subscribe([this] { Object().Destroy(); }).AddTo(Lifetime());
}

void RadioDebugger::Wire(Callback<void(Fault)> chooseFault)
{
    // Each subscription keeps its own copies of the callback and the fault, because clicks come
    // after Wire has returned.
    const auto offer = [&](Button& button, Fault fault) {
        button.Clicked().Subscribe([chooseFault, fault] { chooseFault(fault); }).AddTo(Lifetime());
    };
    offer(*btn_Fill, Fault::None);
    offer(*btn_NoFill, Fault::NoFill);
    offer(*btn_FailToDisplay, Fault::FailToDisplay);
    offer(*btn_Hang, Fault::Hang);
}

void RadioDebugger::ShowState(const std::vector<HarbourRadioAds::AdUnitState>& units, Fault fault)
{
    // Rows are built anew at each call, so without this the units would be listed twice.
    list_Units->DestroyChildren();
    if (units.empty())
        rowTemplate->Instantiate<Label>(list_Units)->SetText("The game has asked for no ad yet.");
    for (const HarbourRadioAds::AdUnitState& unit : units)
        rowTemplate->Instantiate<Label>(list_Units)
            ->SetText(Format("{0} ({1}): {2}", unit.Name, EnumName(unit.Type),
                             unit.IsLoaded ? "an ad is waiting" : "no ad loaded"));
    txt_Fault->SetText(FaultName(fault));
}

} // namespace Tovrik
