#pragma once

#include <string>

/// What kind of machine this is. Nothing here tells one machine from another of its kind.
namespace Tovrik::DeviceInfo {

/// "Desktop (x86_64)"
std::string Model();
/// "debian 12"
std::string OperatingSystem();

/// From the desktop's regional settings, as ISO codes; empty when they name none.
std::string CountryCode();
std::string LanguageCode();

} // namespace Tovrik::DeviceInfo
