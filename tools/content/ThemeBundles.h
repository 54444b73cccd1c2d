#pragma once

#include "content/Records.h"

namespace Tovrik::Content {

/// Makes a bundle of every `themes/<folder>/bundle.json`, with the manifest that lists them, and adds
/// them to the served files and, where a recipe asks for it, to the packaged ones. Gives `expander` the
/// themes' palettes. Returns the served manifest's name.
std::string PackThemeBundles(const ContentTree& tree, RecordExpander& expander, PackedFiles& packed,
                             Problems& problems);

} // namespace Tovrik::Content
