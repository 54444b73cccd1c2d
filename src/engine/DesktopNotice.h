#pragma once

#include <string>

namespace Tovrik {

/// Hands a plain-text message to the desktop's notification service. False when the desktop has no
/// `notify-send` to take it.
bool ShowDesktopNotice(const std::string& title, const std::string& body);

} // namespace Tovrik
