/*
 * Supplies values that the SDK records: first-play defaults, facts from the native plug-in and the
 * language code. PlatformDataProvider starts the plug-in in its constructor and then answers
 * through Ask, which keeps the answers in a map. Standard exceptions from the plug-in are logged
 * and do not reach the caller.
 */
#include "analytics/sdk/DataProviders.h"

#include "analytics/sdk/DataUtils.h"
#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "engine/DeviceInfo.h"
#include "platform/sdk/IAnalyticsPlugin.h"

namespace Tovrik {

std::string SdkDefaultValuesProvider::GetDefaultPlayerId() const
{
    return DataUtils::GenerateRandomUUID();
}

std::string SdkDefaultValuesProvider::GetDefaultFirstClientVersion() const
{
    return Application::Version();
}

PlatformDataProvider::PlatformDataProvider(std::shared_ptr<IAnalyticsPlugin> nativePlugin)
    : plugin(std::move(nativePlugin))
{
    try {
        plugin->Init();
    } catch (const std::exception& error) {
        QelLogger::GetLogger<PlatformDataProvider>().Exception(error);
    }
}

std::string PlatformDataProvider::Ask(const std::string& method)
{
    // The placeholder goes in before the call, so after a throw the entry exists and the plug-in
    // is not asked again.
    const auto [answer, isNew] = answers.try_emplace(method, "Invalid");
    try {
        if (isNew)
            answer->second = plugin->Call(method);
    } catch (const std::exception& error) {
        QelLogger::GetLogger<PlatformDataProvider>().Error("Failed to call method '{0}': {1}", method, error);
    }
    return answer->second;
}

std::string LanguageUtils::GetLanguageCode()
{
    // By the numbers of `SystemLanguage`.
    static constexpr std::array<std::string_view, 42> CODES{
        "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
        "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
        "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh"};
    // The cast turns a negative number into a huge one, so a single comparison covers both ends.
    // Number 10 gives "en"; 42 or more falls through to the device's own code.
    if (const auto number = static_cast<std::size_t>(Application::Language()); number < CODES.size())
        return std::string(CODES[number]);

    // The engine names only the languages that the game may speak.
    const std::string code = DeviceInfo::LanguageCode();
    if (code == "nb" || code == "nn")
        return "no";
    // The table has neither code, so without this line both would end as "un".
    if (code == "hr" || code == "bs")
        return "sr";
    return std::ranges::count(CODES, code) > 0 ? code : "un";
}

} // namespace Tovrik
