#pragma once

#include <string>

namespace Tovrik {

/// The balance's single tuning values.
struct MiscBalance {
    /// Resource id of science.
    std::string SoftCurrencyId;
    /// The game's main producer, whose count the trades raise.
    std::string PrimaryGeneratorId;
    std::string PrimaryResourceId;
    /// Soft currency for one unit of gold.
    float HardToSoftCurrencyConversionRatio = 0;
    /// Evergreen rank from which events are open.
    int LteRankUnlock = 0;
    /// Evergreen rank from which the bottom bar shows its event button.
    int LteHubRankUnlock = 0;
    bool TotalSpendIncludesLte = false;
    /// Older purchases are archived.
    int DaysForRecentSpend = 0;
    /// Comma-separated ranks at which rank-up offers start.
    std::string RanksToTriggerOffers;
    /// Rank from which a costly generator purchase may ask for confirmation.
    int ComradeSpendWarningEnableRank = 0;
    /// The mission whose claim may open the rate-us prompt.
    std::string RateUsTriggerMissionId;
    bool RateUsDisabled = false;
    int ReferralModalMinimumRank = 0;
    /// Gold for a completed referral.
    int ReferralReward = 0;
};

} // namespace Tovrik
