#pragma once

#include "runtime/Task.h"

#include <memory>
#include <string>

namespace Tovrik {

class IFirebaseSdk;

class ICrashlyticsWrapper {
public:
    virtual ~ICrashlyticsWrapper() = default;

    /// Leaves a breadcrumb for the reports that follow.
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

/// Reports to the crash service, which learns who the player is only with `collectUserData`.
class CrashlyticsWrapper final : public ICrashlyticsWrapper {
public:
    CrashlyticsWrapper(std::shared_ptr<IFirebaseSdk> sdk, bool collectUserData,
                       const std::string& userId = {});

    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;
    void SetUserId(const std::string& userId) override;

private:
    std::shared_ptr<IFirebaseSdk> sdk;
    bool collectUserData;
};

/// Starts the milestone and crash service, once a process. The crash reporter is there whether or not that
/// succeeds.
class FirebaseService {
public:
    explicit FirebaseService(std::shared_ptr<IFirebaseSdk> sdk);

    const std::shared_ptr<ICrashlyticsWrapper> CrashlyticsWrapper;

    Task<> InitializeAsync();

private:
    std::shared_ptr<IFirebaseSdk> sdk;
};

} // namespace Tovrik
