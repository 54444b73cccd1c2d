/*
 * Parses line-based settings into an ordered map. LoadConfig fetches the packaged text and passes
 * it to LoadConfigString. A missing text throws, while one that is present but empty gives an
 * empty map.
 */
#include "core/extensions/SimpleConfigFile.h"

#include "core/extensions/Text.h"
#include "engine/EngineLog.h"
#include "engine/PackagedResources.h"

#include <fmt/format.h>

namespace Tovrik::SimpleConfigFile {

Config LoadConfigString(std::string_view data, bool warnOnDuplicateKey)
{
    Config config(KeyComparison::IgnoreCase);
    for (const std::string_view line : Split(data, '\n')) {
        if (line.starts_with('#') || Trim(line).empty())
            continue;
        // Only the first "=" splits the line, so "a = b=c" stores "b=c" under "a". Without one,
        // `equals` is npos and substr takes the whole line as the key.
        const std::size_t equals = line.find('=');
        const std::string key(Trim(line.substr(0, equals)));
        if (config.ContainsKey(key)) {
            if (!warnOnDuplicateKey) {
                EngineLog::Warning(fmt::format("Duplicate key [{}] found, ignoring", key));
                continue;
            }
            EngineLog::Warning(fmt::format("Duplicate key [{}] found, overwriting old value.", key));
        }
        // Trim also removes the "\r" that a Windows line ending leaves after the split at "\n".
        config[key] = equals == std::string_view::npos ? "" : Trim(line.substr(equals + 1));
    }
    return config;
}

Config LoadConfig(std::string_view resourceFileName, bool warnOnDuplicateKey)
{
    const std::optional<std::string> text = PackagedResources::LoadText(resourceFileName);
    if (!text)
        throw std::runtime_error(MissingFileMessage(resourceFileName));
    return LoadConfigString(*text, warnOnDuplicateKey);
}

std::string MissingFileMessage(std::string_view resourceFileName)
{
    return fmt::format("Unable to find file [{}], verify it exists in a Resources folder.", resourceFileName);
}

} // namespace Tovrik::SimpleConfigFile
