/*
 * Declares the two functions that set up the social features.
 */
#pragma once

namespace Tovrik {

class Container;

void BindSocialModule(Container& container);
void RegisterSocialComponents();

} // namespace Tovrik
