/*
 * Stands in for an ad service by playing radio interludes and answering through the SDK's
 * callbacks. Load marks an ad unit as loaded, Show plays it if it is, and Play reports what
 * becomes of it. The chosen fault alters these answers, and the debugger panel, once opened, is
 * refreshed as they change. Most answers go through Later, so they arrive after the request has
 * returned.
 */
#include "standins/ads/HarbourRadioAds.h"

#include "engine/Template.h"
#include "runtime/Scheduler.h"
#include "standins/ads/RadioDebugger.h"
#include "standins/ads/RadioInterlude.h"

#include <algorithm>

namespace Tovrik {
namespace {

using Kind = MaxSdkCallback::EKind;

constexpr double ANSWER_SECONDS = 0.1;

} // namespace

HarbourRadioAds::HarbourRadioAds()
{
    RegisterComponents<RadioInterlude, RadioDebugger>();
}

void HarbourRadioAds::SetFault(Fault newFault)
{
    fault = newFault;
    // Emptying loaded before the reports means that a listener already sees these ads as gone; the
    // loop runs over the old contents.
    if (fault == Fault::NoFill)
        for (const Ad& ad : std::exchange(loaded, {}))
            Report(Kind::LoadFailed, ad, NO_FILL);
    ShowState();
}

std::vector<HarbourRadioAds::AdUnitState> HarbourRadioAds::Units() const
{
    std::vector<AdUnitState> units;
    for (const Ad& ad : asked)
        units.push_back({ad.first, ad.second, loaded.contains(ad)});
    return units;
}

void HarbourRadioAds::ShowMediationDebugger()
{
    if (!debugger) {
        debugger = Template::Require(RadioDebugger::TEMPLATE_PATH).Instantiate<RadioDebugger>();
        debugger->Wire(lifetime.Guard([this](Fault chosen) { SetFault(chosen); }));
    }
    ShowState();
}

void HarbourRadioAds::ShowState() const
{
    if (debugger)
        debugger->ShowState(Units(), fault);
}

void HarbourRadioAds::InitializeSdk()
{
    Later([this] {
        // Repeated calls announce the initialization once.
        if (!std::exchange(isInitialized, true))
            initialized.OnNext();
    });
}

void HarbourRadioAds::Load(AdType adType, const std::string& adUnit)
{
    // Keeps each unit once, in the order of first request, which is the order the debugger lists
    // them in.
    if (std::ranges::find(asked, Ad{adType, adUnit}) == asked.end())
        asked.emplace_back(adType, adUnit);
    ShowState();
    Later([this, ad = Ad{adType, adUnit}] {
        // The fault is read when the answer is due, so one chosen during the delay still applies.
        if (fault == Fault::NoFill)
            return Report(Kind::LoadFailed, ad, NO_FILL);
        loaded.insert(ad);
        Report(Kind::Loaded, ad);
    });
}

void HarbourRadioAds::Show(AdType adType, const std::string& adUnit, const std::string&)
{
    // A hang gives no callback at all, and is checked at the call, unlike the conditions below.
    if (fault == Fault::Hang)
        return;
    Later([this, ad = Ad{adType, adUnit}] {
        if (fault == Fault::FailToDisplay || onAir || !loaded.contains(ad))
            Report(Kind::FailedToDisplay, ad, UNSPECIFIED_ERROR);
        else
            Play(ad);
    });
}

void HarbourRadioAds::Play(const Ad& ad)
{
    onAir = Template::Require(RadioInterlude::TEMPLATE_PATH).Instantiate<RadioInterlude>();
    // One load pays for one showing; the unit must be loaded again before the next.
    loaded.erase(ad);
    onAir->Play(broadcasts++, lifetime.Guard([this, ad] { Report(Kind::Clicked, ad); }),
                lifetime.Guard([this, ad](bool heardOut) {
                    // Cleared before the reports, so listeners find nothing on air. The reward
                    // comes before Hidden, and only for a rewarded ad heard to its end.
                    onAir = {};
                    if (heardOut && ad.first == AdType::RewardedVideo)
                        Report(Kind::ReceivedReward, ad);
                    Report(Kind::Hidden, ad);
                }));
    Report(Kind::Displayed, ad);
}

void HarbourRadioAds::Later(Callback<void()> action)
{
    // Pending answers capture this, so they are tied to its lifetime.
    Scheduler::After(TimeSpan::FromSeconds(ANSWER_SECONDS), std::move(action)).AddTo(lifetime);
}

void HarbourRadioAds::Report(Kind kind, const Ad& ad, int errorCode) const
{
    callbacks.OnNext({kind, ad.first, ad.second, errorCode});
    ShowState();
}

} // namespace Tovrik
