#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the game asks of the machine around it.
namespace Tovrik::Device {

std::string ClipboardText();
void SetClipboardText(std::string_view text);

/// Hands an http, https or mailto address to the desktop. False for any other address, and when
/// nothing is there to open it.
bool OpenUrl(std::string_view url);

/// Sends the addresses that `OpenUrl` accepts to `opener` in place of the desktop; empty undoes that.
void RedirectUrls(std::function<void(const std::string&)> opener);

/// A desktop cannot shake, so the window asks for attention if it is in the background.
void Vibrate();

/// Whether the backend could be reached at all: it is on this machine, or some network is up.
bool IsNetworkReachable();

/// Tells `IsNetworkReachable` where the backend is. Until then it is taken to be on this machine.
void SetBackendUrl(std::string_view url);

} // namespace Tovrik::Device
