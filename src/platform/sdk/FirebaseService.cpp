/*
 * Passes crash reports and breadcrumbs to the Firebase SDK and brings its default app up.
 * FirebaseService builds the crash wrapper in its constructor, so it can be used before
 * InitializeAsync is awaited; both share one SDK object.
 */
#include "platform/sdk/FirebaseService.h"

#include "core/logging/QelLogger.h"
#include "platform/sdk/IFirebaseSdk.h"

namespace Tovrik {

CrashlyticsWrapper::CrashlyticsWrapper(std::shared_ptr<IFirebaseSdk> sdk, bool collectUserData,
                                       const std::string& userId)
    : sdk(std::move(sdk)), collectUserData(collectUserData)
{
    if (!userId.empty())
        SetUserId(userId);
}

void CrashlyticsWrapper::Log(const std::string& message)
{
    sdk->LogBreadcrumb(message);
}

void CrashlyticsWrapper::LogException(const std::exception& exception)
{
    sdk->LogException(exception);
}

void CrashlyticsWrapper::SetUserId(const std::string& userId)
{
    if (collectUserData)
        sdk->SetCrashUserId(userId);
    else
        QelLogger::GetLogger<CrashlyticsWrapper>().Debug("Not collecting user data.");
}

// The wrapper is declared before sdk and so is built first, copying the pointer before the move
// empties it. Reordering the members would break this.
FirebaseService::FirebaseService(std::shared_ptr<IFirebaseSdk> sdk)
    : CrashlyticsWrapper(std::make_shared<Tovrik::CrashlyticsWrapper>(sdk, true)), sdk(std::move(sdk))
{}

Task<> FirebaseService::InitializeAsync()
{
    const QelLogger& logger = QelLogger::GetLogger<FirebaseService>();
    sdk->SetLogLevel(static_cast<int>(logger.CurrentLevel()));
    const std::string status = co_await sdk->CheckAndFixDependencies();
    // A failed dependency check is only logged, so the awaiting caller gets no error from it.
    if (status == IFirebaseSdk::AVAILABLE)
        sdk->CreateDefaultApp();
    else
        logger.Error("Could not resolve all Firebase dependencies: {0}", status);
}

} // namespace Tovrik
