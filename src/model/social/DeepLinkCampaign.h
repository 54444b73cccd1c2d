#pragma once

#include "core/MappedCollection.h"
#include "model/rewards/RewardModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

struct ConditionModel;

/// A campaign that a player joins by installing the game through its link. It pays once all of its
/// conditions hold.
struct DeepLinkCampaignModel {
    std::string Id;
    std::vector<std::shared_ptr<ConditionModel>> Conditions;
    std::vector<RewardModel> Rewards;
};

class DeepLinkCampaignCollection final
    : public MappedCollection<std::string, std::shared_ptr<DeepLinkCampaignModel>> {
public:
    DeepLinkCampaignCollection() : MappedCollection(KeyComparison::IgnoreCase) {}

    std::string GetKey(const value_type& campaign) const override { return campaign->Id; }
};

enum class CampaignStatus { None, InProgress, Complete };
EnumTable<CampaignStatus> EnumNames(CampaignStatus);

/// The one campaign that a player can ever join, and how far it has come.
struct DeepLinkCampaignStatusModel {
    std::string Id;
    CampaignStatus Status = CampaignStatus::None;

    std::string ToString() const;
};

} // namespace Tovrik
