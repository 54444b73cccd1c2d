#pragma once

namespace Tovrik {

class Container;

/// Makes every feature's components known to the templates, once for the process.
void RegisterModuleComponents();

/// Fills a new container. Nothing is resolved yet, so the order matters only among bindings of one type.
void BindModules(Container& container);

/// Creates the services that work on their own and that nobody would ask for. The game is not loaded yet.
void StartModules(Container& container);

} // namespace Tovrik
