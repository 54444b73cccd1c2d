#pragma once

#include "platform/backend/PlayFabModels.h"

#include <memory>

namespace Tovrik {

class QelLogger;
class UniverseModel;

class IClientOverrideService {
public:
    virtual ~IClientOverrideService() = default;

    /// `data` is the read-only data that came with the login.
    virtual void SetClientOverrides(const UserDataMap& data) = 0;
};

/// Applies what an operator has set for this one player, and leaves it in `UniverseModel::ClientOverrides`.
/// Logger levels go into a file that the logger reads at the next launch.
class ClientOverrideService final : public IClientOverrideService {
public:
    static constexpr const char* TITLE_DATA_KEY = "overrides";
    /// The two older keys win over the JSON.
    static constexpr const char* LEGACY_HACKS_KEY = "hacks";
    static constexpr const char* LEGACY_BYPASS_FTUE_KEY = "bypassFTUE";
    static constexpr const char* LOGGER_CONFIG_FILE = "logger-config";

    explicit ClientOverrideService(std::shared_ptr<UniverseModel> universe);

    void SetClientOverrides(const UserDataMap& data) override;

private:
    ClientOverrides Parse(const UserDataMap& data) const;
    void WriteLoggerConfig(const ClientOverrides& overrides) const;

    std::shared_ptr<UniverseModel> universe;
    QelLogger& logger;
};

} // namespace Tovrik
