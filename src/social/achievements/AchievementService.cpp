/*
 * Reports claimed missions as achievements to Google Play. The service listens for claims and also
 * walks the missions that are claimed already; both paths meet in OnClaimed, which asks the
 * extension for its key and hands it the matching achievement id.
 */
#include "social/achievements/AchievementService.h"

#include "core/logging/QelLogger.h"
#include "model/progression/ProgressionEvents.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/account/IPlatformAccount.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

GooglePlayAchievementServiceExtension::GooglePlayAchievementServiceExtension(
    std::shared_ptr<IPlatformAccount> account)
{
    try {
        // An account without this extension throws; googlePlay then stays empty, and later reports
        // end in a warning instead of a call.
        googlePlay = account->GetExtension<GooglePlayIdentitySource>()->GooglePlay();
    } catch (const UnknownPlatformAccountException&) {
        QelLogger::GetLogger<GooglePlayAchievementServiceExtension>().Exception(
            "Achievements cannot be reported.", std::current_exception());
    }
}

void GooglePlayAchievementServiceExtension::ReportProgress(const std::string& achievementId, double progress)
{
    if (googlePlay)
        googlePlay->ReportProgress(achievementId, progress, [](bool) {});
    else
        QelLogger::GetLogger<GooglePlayAchievementServiceExtension>().Warning(
            "Google Play not properly initialized, ignoring achievement [{0}] progress [{1}]", achievementId,
            progress);
}

// Call this once: a second call would add a second subscription and report later claims twice.
void AchievementService::Initialize(const MissionCollection& missions)
{
    MessageBroker::Default()
        ->Receive<MissionClaimedEvent>()
        .Subscribe([this](const MissionClaimedEvent& event) { OnClaimed(*event.Mission); })
        .AddTo(lifetime);
    for (const auto& mission : missions)
        if (HasFlag(mission->State, AwardState::Claimed))
            OnClaimed(*mission);
}

void AchievementService::OnClaimed(const MissionModel& mission)
{
    // Missions without an achievement are skipped.
    if (mission.Achievement)
        extension->ReportProgress(mission.Achievement->AchievementId(extension->ServiceKey()), 100);
}

} // namespace Tovrik
