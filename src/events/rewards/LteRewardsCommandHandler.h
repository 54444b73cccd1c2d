#pragma once

#include "core/ICommandHandler.h"
#include "model/events/LteCommands.h"
#include "model/rewards/Rarity.h"
#include "model/rewards/RewardCommands.h"

namespace Tovrik {

class ResearcherService;

/// Pays out the end of an event, and has it celebrated along the event's track of milestones.
class LteRewardsCommandHandler final : public ICommandHandler<LteRewardsCommand> {
public:
    LteRewardsCommandHandler(std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate,
                             std::shared_ptr<ResearcherService> researcherService);

    void Handle(const LteRewardsCommand& cmd) override;

private:
    /// Draws a researcher for a reward that names a rarity; empty if there is none. Others pass unchanged.
    std::optional<RewardModel> ParseResearcher(const RewardModel& reward) const;

    std::shared_ptr<IGrantAndCelebrateRewardsHandler> grantAndCelebrate;
    std::shared_ptr<ResearcherService> researcherService;
};

/// The rarity that an event's researcher reward names, in any letter case.
std::optional<Rarity> RarityOfLteReward(const RewardModel& reward);

} // namespace Tovrik
