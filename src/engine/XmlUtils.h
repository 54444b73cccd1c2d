#pragma once

#include <string>

namespace Tovrik::XmlUtils {

/// Leaves under the root of `destination` its own elements and then those of the root of `source`, each
/// distinct one once. The root loses its attributes and its text. Nothing happens unless both are documents.
void MergeElements(std::string& destination, const std::string& source);

} // namespace Tovrik::XmlUtils
