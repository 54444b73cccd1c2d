#pragma once

namespace Tovrik {

class Container;

/// The options with their settings, news and pages, and the reminders and review requests.
void BindOptionsModule(Container& container);
/// Makes the services that apply settings to the device, which nobody else asks for.
void StartOptionsModule(Container& container);
void RegisterOptionsComponents();

} // namespace Tovrik
