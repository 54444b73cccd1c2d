#pragma once

namespace Tovrik {

class Container;

void BindMainScreenModule(Container& container);
void RegisterMainScreenComponents();

} // namespace Tovrik
