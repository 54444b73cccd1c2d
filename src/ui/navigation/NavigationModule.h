#pragma once

namespace Tovrik {

class Container;

void BindNavigationModule(Container& container);

/// Lets templates attach windows, the generic modals and the buttons that open and close them.
void RegisterNavigationComponents();

} // namespace Tovrik
