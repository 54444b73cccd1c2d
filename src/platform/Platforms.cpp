/*
 * Turns versions and platform numbers into text, and logs which implementations of a service were
 * found.
 */
#include "platform/Platforms.h"

#include "core/logging/QelLogger.h"
#include "engine/Application.h"

namespace Tovrik::Helper {

std::string GetMajorMinorVersion(const std::string& version)
{
    const auto firstDot = version.find('.');
    // In "3.14.2" the second dot is at 4, so four characters remain: "3.14". Without a second dot
    // the search gives `npos`, which keeps the whole text.
    return firstDot == std::string::npos ? "<unknown>" : version.substr(0, version.find('.', firstDot + 1));
}

std::string GetMajorMinorVersion()
{
    return GetMajorMinorVersion(Application::Version());
}

std::string PlatformName(PlatformType type)
{
    static constexpr const char* NAMES[] = {"Android",          "Ios",    "Steam",   "Facebook",
                                            "FacebookGameroom", "Marvex", "XboxOne", "PlayStation4"};
    // The index is the bit number: `Steam` is 4, or 1 << 2, so it finds `NAMES[2]`. Zero and
    // combined bits match nothing.
    for (std::size_t bit = 0; bit < std::size(NAMES); ++bit)
        if (static_cast<int>(type) == 1 << bit)
            return NAMES[bit];
    return "NA";
}

void LogAvailableInstances(const std::string& service, PlatformType type, const std::string& lines)
{
    QelLogger::GetLogger("Platforms.Helper")
        .Info("[{0}] platforms available for type [{1}]:{2}", service, PlatformName(type), lines);
}

} // namespace Tovrik::Helper
