#include "data/config/ClientOverrideService.h"

#include "core/ReplayBroker.h"
#include "core/extensions/SimpleConfigFile.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "data/JsonReader.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/guidance/GuidanceEvents.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

/// Anything else could add lines or comments to the file.
bool IsLoggerName(const std::string& name)
{
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '+' || c == '_';
    };
    return name == "*" || (!name.empty() && std::ranges::all_of(name, isAllowed));
}

} // namespace

static void ReadJson(const JsonReader& json, LocationModel& location)
{
    json.Read(JSON_FIELD(location, City), JSON_FIELD(location, ContinentCode),
              JSON_FIELD(location, CountryCode), JSON_FIELD(location, Latitude),
              JSON_FIELD(location, Longitude));
}

static void ReadJson(const JsonReader& json, ClientOverrides& overrides)
{
    json.Read(JSON_FIELD(overrides, Hacks), JSON_FIELD(overrides, BypassFtue),
              JSON_FIELD(overrides, UseQaAnalytics), JSON_FIELD(overrides, Location));
    if (const auto levels = json.Member("LogLevels"))
        levels->ForEachMember([&](const std::string& name, const JsonReader& level) {
            overrides.LogLevels.emplace_back(name, level.AsText("LogLevel"));
        });
}

ClientOverrideService::ClientOverrideService(std::shared_ptr<UniverseModel> universe)
    : universe(std::move(universe)), logger(QelLogger::GetLogger<ClientOverrideService>())
{}

void ClientOverrideService::SetClientOverrides(const UserDataMap& data)
{
    const ClientOverrides& overrides = universe->ClientOverrides = Parse(data);
    try {
        WriteLoggerConfig(overrides);
    } catch (const std::filesystem::filesystem_error& error) {
        logger.Exception("Failed to write the logger overrides", error);
    }
    if (overrides.Location)
        universe->Locations.push_back(*overrides.Location);
    if (overrides.Hacks)
        universe->ActiveGameModel->HacksEnabled = true;
    if (overrides.BypassFtue)
        ReplayBroker::Default()->Publish(BypassFTUEEvent{});
}

ClientOverrides ClientOverrideService::Parse(const UserDataMap& data) const
{
    ClientOverrides overrides;
    if (data.contains(TITLE_DATA_KEY)) {
        try {
            overrides = ParseJson<ClientOverrides>(data.at(TITLE_DATA_KEY).Value);
        } catch (const JsonFormatError& error) {
            logger.Exception("Failed to deserialize client overrides", error);
        }
    }
    if (data.contains(LEGACY_HACKS_KEY))
        overrides.Hacks = IsTrue(data.at(LEGACY_HACKS_KEY).Value);
    if (data.contains(LEGACY_BYPASS_FTUE_KEY))
        overrides.BypassFtue = IsTrue(data.at(LEGACY_BYPASS_FTUE_KEY).Value);
    return overrides;
}

void ClientOverrideService::WriteLoggerConfig(const ClientOverrides& overrides) const
{
    const std::filesystem::path file = Folders::Cache() / Format("{0}.txt", LOGGER_CONFIG_FILE);
    if (overrides.LogLevels.empty()) {
        // Whatever else stands there is not read as levels either.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return;
    }
    SimpleConfigFile::Config levels = SimpleConfigFile::LoadConfig(LOGGER_CONFIG_FILE);
    for (const auto& [name, text] : overrides.LogLevels) {
        if (const auto level = ParseLogLevel(text); level && IsLoggerName(name))
            levels.Set(name, ToString(*level));
        else
            logger.Warning("Ignoring the logger override [{0}] = [{1}].", name, text);
    }
    std::string lines;
    for (const auto& [name, level] : levels)
        lines += fmt::format("{} = {}\n", name, level);
    Files::WriteCached(file, lines, Files::Flush::No);
}

} // namespace Tovrik
