#pragma once

namespace Tovrik {

class Container;

void BindBarsAndTooltipsModule(Container& container);
void RegisterBarsAndTooltipsComponents();

} // namespace Tovrik
