#pragma once

#include "model/ads/AdEvents.h"
#include "runtime/Task.h"

#include <functional>

namespace Tovrik {

class INavigationService;

/// The dialogs round a rewarded ad, the same for every feature.
namespace AdDialogs {

/// Keeps the spinner up from before `watch` is called until its ad is over.
Task<ShowResult> WhileBusy(INavigationService& navigation, std::function<Task<ShowResult>()> watch);

/// Asks whether to try again. A question that a tutorial refuses counts as declined.
void AskToRetry(INavigationService& navigation, std::function<void()> retry,
                std::function<void()> decline = {});

/// Says that there is no ad, and calls `grant` once that message is gone, however it was closed.
void GrantWithoutAd(INavigationService& navigation, std::function<void()> grant);

} // namespace AdDialogs
} // namespace Tovrik
