#pragma once

#include "core/OrderedMap.h"
#include "model/BalanceType.h"
#include "model/analytics/TypedStatisticMap.h"
#include "model/economy/ResourceOnHand.h"
#include "model/events/Leaderboard.h"
#include "model/progression/Gender.h"
#include "model/rewards/PendingConsume.h"
#include "model/store/OfferModel.h"
#include "model/store/SegmentModel.h"
#include "runtime/ReactiveCollection.h"
#include "runtime/ReactiveDictionary.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Time.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tovrik {

class AdCollection;
class DailyDealsCollection;
class ExperimentCollection;
class GeneratorCollection;
class GeneratorModel;
class IndustryCollection;
class LteProgressCollection;
class MissionCollection;
class ResearcherCollection;
class StatisticMap;
class TradeCollection;
struct AirDropServiceProgressModel;
struct DailyGiftsDataModel;
struct DeepLinkCampaignStatusModel;
struct IndustryModel;
struct PlayerSeasonModel;
struct RankModel;
struct SpecOpsLteProgressModel;
struct SpecOpsModel;
struct SpecOpsRewardTrackDataModel;
struct SupremePassDataModel;
enum class SpecOpsType : std::uint8_t;

/// The order of the researcher gallery.
enum class SortType { RARITY, INDUSTRY, PRICE };

/// The live state of one game: the evergreen game or one event. It is a plain holder. Everything starts
/// empty; the game's set-up fills it from the balance, the save is applied, and services change it from
/// then on. A reboot builds a new one.
///
/// The collections and sub-models behind `const` pointers always exist and are filled in place, so they
/// can be handed out before the balance has loaded. Include the headers of those you use.
class GameModel {
public:
    explicit GameModel(Tovrik::BalanceType balanceType = Tovrik::BalanceType::Evergreen);

    const Tovrik::BalanceType BalanceType;
    /// The event that this game belongs to, or "evergreen".
    std::string LteId;

    // Saving

    DateTime PreviousLoadTime;
    DateTime LoadTime;
    DateTime SaveTime;
    /// The layout of the saved data.
    std::uint16_t DataVersion = 12;
    /// These count the saves written; at load the highest wins.
    std::uint32_t SaveVersion = 0;
    std::uint32_t SharedSaveVersion = 0;
    std::string SharedSaveControlGuid;

    // Settings

    std::string AdTrackingStatus;
    SortType LteGallerySortType = SortType::RARITY;
    ReactiveProperty<float> MusicVolume;
    ReactiveProperty<float> SfxVolume;
    ReactiveProperty<bool> LowQuality;
    ReactiveProperty<bool> BatterySaver;
    ReactiveProperty<bool> PhoneVibrate;
    /// Offers the 1 % buy modifier.
    ReactiveProperty<bool> BuyOnePercent;
    bool HacksEnabled = false;

    // Economy

    const std::shared_ptr<ResourceOnHandMap> Resources;
    const std::shared_ptr<IndustryCollection> Industries;
    const std::shared_ptr<Tovrik::GeneratorCollection> GeneratorCollection;
    /// Each generator under its own `ResourceType`.
    OrderedMap<std::shared_ptr<ResourceModel>, std::shared_ptr<GeneratorModel>> GeneratorMap;
    const std::shared_ptr<Tovrik::ExperimentCollection> ExperimentCollection;
    const std::shared_ptr<Tovrik::TradeCollection> TradeCollection;
    ReactiveProperty<int> BuyModifierIndex;
    /// A trade buys as many levels as the player can afford.
    ReactiveProperty<bool> TradeBuyModifier{true};
    /// The industry in view; an empty one until a tab is chosen.
    ReactiveProperty<std::shared_ptr<IndustryModel>> ActiveIndustry;
    /// By industry id; 1 is the top of the list.
    OrderedMap<std::string, float> IndustryScrollPositions;

    // Progression

    ReactiveProperty<Tovrik::Gender> Gender;
    /// Null until the game is set up.
    ReactiveProperty<std::shared_ptr<RankModel>> Rank;
    const std::shared_ptr<MissionCollection> Missions;
    const std::shared_ptr<StatisticMap> Stats;
    /// One-shot markers and feature switches.
    ReactiveDictionary<std::string, std::uint8_t> Flags;
    std::string TutorialCheckpoint;
    ReactiveCollection<std::string> CompletedTutorials;

    // Researchers and capsules

    const std::shared_ptr<Tovrik::ResearcherCollection> ResearcherCollection;
    /// By capsule id, the last script played.
    OrderedMap<std::string, int> GachaScriptProgress;
    ReactiveProperty<int> AvailableFreeGachaCapsules;
    /// In seconds.
    ReactiveProperty<double> NextFreeGachaTimeRemaining;
    std::string LastEarnedSupremeId;

    // Store

    const std::shared_ptr<AdCollection> Ads;
    ReactiveCollection<std::shared_ptr<OfferModel>> Offers;
    std::vector<OfferPoolData> OfferPoolIndices;
    std::vector<Tovrik::OfferResetData> OfferResetData;
    DateTime SpecialOfferBadgeResetTime;
    /// Internal ids.
    std::set<std::string> PurchasedLimitedTimeBundles;
    const std::shared_ptr<Tovrik::DailyDealsCollection> DailyDealsCollection;
    std::vector<PurchaseHistoryItem> PurchaseHistory;
    std::vector<PurchaseHistoryItem> PurchaseHistoryArchive;
    /// Taken from the backend's inventory, and not yet paid. Saved with what follows the player.
    std::vector<PendingConsume> PendingConsumes;

    // Live events

    const std::shared_ptr<Tovrik::AirDropServiceProgressModel> AirDropServiceProgressModel;
    const std::shared_ptr<Tovrik::LteProgressCollection> LteProgressCollection;
    /// A score that still has to reach the leaderboard.
    ReactiveProperty<PendingLeaderboardScore> FailedLeaderboardScore;
    int LatestBracketPlacementIndex = 0;
    ReactiveCollection<std::shared_ptr<SpecOpsModel>> ActiveSpecOps;
    /// In seconds.
    ReactiveProperty<double> SpecOpsUnlockTimeRemaining;
    OrderedMap<SpecOpsType, int> SpecOpsTypeSelectionWeights;
    const std::shared_ptr<Tovrik::SpecOpsLteProgressModel> SpecOpsLteProgressModel;
    const std::shared_ptr<Tovrik::SpecOpsRewardTrackDataModel> SpecOpsRewardTrackDataModel;
    const std::shared_ptr<Tovrik::DailyGiftsDataModel> DailyGiftsDataModel;
    const std::shared_ptr<SupremePassDataModel> SupremePassModel;
    const std::shared_ptr<Tovrik::PlayerSeasonModel> PlayerSeasonModel;

    // The world outside

    const std::shared_ptr<DeepLinkCampaignStatusModel> DeepLinkCampaignStatus;
    DateTime ViewedNewsTime;
    DateTime LastReferralOfferTime;
    /// Each is a test id and a group id joined by "|".
    std::vector<std::string> AbTestGroups;
    Tovrik::YeltStatisticsMap YeltStatisticsMap;

    /// Values for this run of the game only; never saved.
    std::map<std::string, std::any> SessionData;
};

} // namespace Tovrik
