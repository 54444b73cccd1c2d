/*
 * Keeps strings in one JSON file, which each lookup reads whole and each store rewrites.
 */
#include "platform/sdk/IosKeychain.h"

#include "engine/Files.h"
#include "engine/Folders.h"

#include <nlohmann/json.hpp>

namespace Tovrik::IosKeychain {
namespace {

std::filesystem::path StoreFile()
{
    return Folders::Data() / FILE_NAME;
}

nlohmann::json Load()
{
    // With exceptions off, a failed parse yields a discarded value, which is no object, so a
    // missing or malformed file counts as an empty store.
    auto json = nlohmann::json::parse(Files::Read(StoreFile()).value_or(""), nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

} // namespace

std::optional<std::string> GetString(const std::string& key)
{
    const nlohmann::json store = Load();
    const auto value = store.find(KEY_PREFIX + key);
    if (value == store.end() || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

void SetString(const std::string& key, const std::string& value)
{
    nlohmann::json store = Load();
    store[KEY_PREFIX + key] = value;
    // The replace handler turns invalid UTF-8 into U+FFFD, where the default one would throw.
    Files::Write(StoreFile(), store.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                 Files::Flush::ToDisk, Files::Access::OwnerOnly);
}

} // namespace Tovrik::IosKeychain
