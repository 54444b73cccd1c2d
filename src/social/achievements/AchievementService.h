#pragma once

#include "model/progression/MissionModel.h"
#include "runtime/Observable.h"

#include <map>

namespace Tovrik {

class GooglePlayWrapper;
class IPlatformAccount;

/// A platform that keeps achievements.
class IAchievementServiceExtension {
public:
    virtual ~IAchievementServiceExtension() = default;

    /// Picks the platform's id among those of a mission.
    virtual std::string ServiceKey() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
};

/// Reports to the game services that the account is linked with.
class GooglePlayAchievementServiceExtension final : public IAchievementServiceExtension {
public:
    explicit GooglePlayAchievementServiceExtension(std::shared_ptr<IPlatformAccount> account);

    std::string ServiceKey() const override { return "GooglePlay"; }
    void ReportProgress(const std::string& achievementId, double progress) override;

private:
    std::shared_ptr<GooglePlayWrapper> googlePlay;
};

/// Unlocks the achievement of each mission that is claimed. It keeps nothing itself: every start reports the
/// claimed missions again, which catches up on those claimed while signed out.
class AchievementService {
public:
    explicit AchievementService(std::shared_ptr<IAchievementServiceExtension> extension)
        : extension(std::move(extension))
    {}

    void Initialize(const MissionCollection& missions);

private:
    void OnClaimed(const MissionModel& mission);

    std::shared_ptr<IAchievementServiceExtension> extension;
    Lifetime lifetime;
};

} // namespace Tovrik
