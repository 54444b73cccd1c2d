#pragma once

namespace Tovrik {

class Container;

/// Researchers, and the cards and details screens of every reward. The rewards module calls these.
void BindResearchersModule(Container& container);
void RegisterResearchersComponents();

} // namespace Tovrik
