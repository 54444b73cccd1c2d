#pragma once

#include "model/rewards/RewardModel.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tovrik {

struct DeepLinkCampaignCompletedEvent {
    std::string Id;
    std::vector<RewardModel> Rewards;
};

/// The player completed an invitation.
struct RewardedReferralGeneratedEvent {};

/// What the attribution service knows of how this install came about.
struct ConversionDataEvent {
    using Value = std::variant<std::monostate, bool, double, std::string>;

    std::map<std::string, Value> Data;
};

/// The support desk's unread count has changed. Travels on the replay broker.
struct UnreadMessageEvent {
    int UnreadMessageCount = 0;
};

/// The player was paid gold for visiting one of the game's pages.
struct ConnectLinkRewardEvent {
    int Value = 0;
    std::string SourceTypeName;
};

} // namespace Tovrik
