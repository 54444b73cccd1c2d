#pragma once

#include <functional>
#include <string>

namespace Tovrik {

/// The text of `key` in the player's language, for records that describe themselves. The string
/// tables live above the model, so the localization service plugs itself in with `SetTranslator`.
/// Without a translator every key comes back marked as missing.
std::string Translate(const std::string& key);

void SetTranslator(std::function<std::string(const std::string& key)> translator);

} // namespace Tovrik
