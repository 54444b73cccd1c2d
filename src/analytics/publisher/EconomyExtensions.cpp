/*
 * Turns the game's gains and spendings into economy_transactions events, told apart by their type
 * field. WireEconomyTransactions runs each wiring function once; these subscribe to messages,
 * store purchases or a statistic, and their handlers build the details and pass them to Send.
 * Lists of prizes go through GroupOfRewards first, which adds up the two currencies. The
 * subscriptions live in the service's Disposables and hold a reference to the service, so it has
 * to outlive them. Amounts are passed on without a sign for gain or cost.
 */
#include "analytics/publisher/MarvexExtensions.h"

#include "model/analytics/AnalyticsEvents.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/ResourceModel.h"
#include "model/events/LiveEvents.h"
#include "model/events/RewardTrackId.h"
#include "model/events/SpecOpsModel.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "model/progression/StatisticNames.h"
#include "model/rewards/ResearcherModel.h"
#include "model/rewards/RewardEvents.h"
#include "model/social/SocialEvents.h"
#include "model/store/StoreEvents.h"
#include "model/store/StoreItemData.h"
#include "platform/store/IPlatformStore.h"
#include "runtime/Scheduler.h"

#include <cmath>

namespace Tovrik::MarvexExtensions {
namespace {

constexpr const char* CONTEXT = "context_of_offer";
constexpr const char* SUMMARY = "resources_summary";
constexpr const char* SOFT = "soft_currency_change";
constexpr const char* HARD = "hard_currency_change";

void Send(Service& service, const std::string& type, const AnalyticsFields& details)
{
    AnalyticsFields fields{{"type", type}};
    fields.Merge(details);
    service.SendEvent("economy_transactions", fields);
}

const std::string& SoftCurrencyId(const Service& service)
{
    return service.BalanceModel->MiscBalance.SoftCurrencyId;
}

/// A list of rewards summed up: the two currencies as amounts, the rest as texts.
struct GroupOfRewards {
    // Takes the rewards in order; each one ends in exactly one of the four members. A researcher
    // r1 with value 2 becomes r1=2, and gold adds to HardCurrency whether it comes as a resource
    // or as a virtual currency.
    GroupOfRewards(const std::vector<RewardModel>& rewards, const std::string& softCurrencyId)
    {
        for (const RewardModel& reward : rewards) {
            // A currency has two spellings: a resource id under Resources and a currency code
            // under VirtualCurrency. The type has to match too, so a resource whose id happens to
            // equal only a currency code lands in Other.
            const auto is = [&](const std::string& resourceId, const char* currencyCode) {
                return (reward.Reward == RewardType::Resources && reward.RewardId == resourceId) ||
                       (reward.Reward == RewardType::VirtualCurrency && reward.RewardId == currencyCode);
            };
            if (reward.Reward == RewardType::Researcher)
                Researchers.push_back(Format("{0}={1}", reward.RewardId, reward.Value));
            else if (is(softCurrencyId, CurrencyCodes::SCIENCE))
                SoftCurrency += reward.Value;
            else if (is(ResourceConstants::GOLD_ID, CurrencyCodes::GOLD))
                HardCurrency += reward.Value;
            else
                Other.push_back(
                    Format("{0}:{1}={2}", EnumName(reward.Reward), reward.RewardId, reward.Value));
        }
    }

    std::vector<std::string> Researchers;
    std::vector<std::string> Other;
    double SoftCurrency = 0;
    double HardCurrency = 0;
};

/// The form of capsules and event prizes.
void SendPrizes(Service& service, const char* type, AnalyticsValue context, const std::string& summary,
                const std::vector<RewardModel>& rewards)
{
    const GroupOfRewards group(rewards, SoftCurrencyId(service));
    Send(service, type,
         {{CONTEXT, std::move(context)},
          {SUMMARY, summary},
          {SOFT, group.SoftCurrency},
          {HARD, group.HardCurrency},
          {"researchers", CommaList(group.Researchers)},
          {"other", CommaList(group.Other)}});
}

/// The form of operations, gifts and the track: another order, and no "other".
void SendSpecOpsPrizes(Service& service, const char* type, const std::string& context,
                       const std::string& summary, const std::vector<RewardModel>& rewards)
{
    // Rewards other than researchers and the two currencies are left out of this form.
    const GroupOfRewards group(rewards, SoftCurrencyId(service));
    Send(service, type,
         {{CONTEXT, context},
          {SUMMARY, summary},
          {"researchers", CommaList(group.Researchers)},
          {SOFT, group.SoftCurrency},
          {HARD, group.HardCurrency}});
}

// Calls the handler with the item of each successful store purchase paid in the given currency.
// The subscription keeps a copy of the handler but only the pointer to the currency code, so that
// text must live on, as a constant does.
template <class Handler>
void OnPurchaseIn(Service& service, const char* currency, Handler handler)
{
    Watch(service.Store->OnPurchaseSuccess(), service.Disposables,
          [currency, handler](const PurchaseEvent& event) {
              if (event.CurrencyCode == currency)
                  handler(*event.Item);
          });
}

// Prefers the internal id the service gives for the item and falls back to the catalogue id when
// that is empty.
std::string ItemName(const Service& service, const CatalogStoreItem& item)
{
    const std::string internalId = service.GetStoreItemInternalId(item.ItemId);
    return internalId.empty() ? item.ItemId : internalId;
}

/// Reports each new power of ten of the primary resource's lifetime earnings; of several passed between two
/// samples, only the last. A saved flag holds the next one to report.
void ComradeMilestone(Service& service)
{
    static constexpr const char* FLAG = "Marvalitic-ComMile";
    static constexpr double SAMPLE_RATE_SECONDS = 10;
    // The first report comes at 1e5, or at a higher decade if the total is past that at the first
    // sample.
    static constexpr std::uint8_t STARTING_VALUE = 5;
    // The highest value a std::uint8_t holds; once the flag reaches it, TakeWhile ends the
    // sampling.
    static constexpr double ANALYTIC_CUTOFF = 255;

    const std::string earned =
        Format(StatisticNames::RESOURCE_EARNED, service.BalanceModel->MiscBalance.PrimaryResourceId);
    const auto nextReport = [&service] { return service.Model->Flags.ValueOr(FLAG, STARTING_VALUE); };
    const auto samples = StatisticValues(*service.Model, earned)
                             .Sample(Scheduler::Interval(TimeSpan::FromSeconds(SAMPLE_RATE_SECONDS)))
                             .TakeWhile([nextReport](double) { return nextReport() < ANALYTIC_CUTOFF; });
    // With no flag saved, a total of 1,234,567 gives decade 6, which is at least 5, so 1e6 is
    // reported and the flag becomes 7. A later total of 3e9 gives 9: only 1e9 is reported, and the
    // flag becomes 10.
    Watch(samples, service.Disposables, [&service, nextReport](double total) {
        const double decade = std::floor(std::log10(total));
        // The negated comparison also returns when the decade is not a number; a total of 0 gives
        // minus infinity and returns as well.
        if (!(decade >= nextReport()))
            return;
        // Capped before the cast, since a larger double would not fit the byte.
        service.Model->Flags.Set(FLAG, static_cast<std::uint8_t>(std::min(decade + 1, ANALYTIC_CUTOFF)));
        Send(service, "Milestone",
             {{CONTEXT, "ComradeMilestone"}, {SUMMARY, Format("1e{0} comrades", decade)}, {"level", decade}});
    });
}

void IndustryUnlocked(Service& service)
{
    Listen<IndustryUnlockedEvent>(service.Disposables, [&service](const auto& event) {
        Send(service, "IndustryUnlocked",
             {{CONTEXT, "IndustryUnlocked"}, {SUMMARY, event.Industry->Id + " unlocked"}});
    });
}

void GeneratorUnlocked(Service& service)
{
    // Shares the Milestone type with ComradeMilestone; the context tells them apart.
    Listen<GeneratorUnlockEvent>(service.Disposables, [&service](const auto& event) {
        Send(service, "Milestone",
             {{CONTEXT, "GeneratorUnlocked"}, {SUMMARY, event.Generator->Name + " unlocked"}});
    });
}

void GeneratorObjectiveClaimed(Service& service)
{
    Listen<GeneratorObjectiveClaimedEvent>(service.Disposables, [&service](const auto& event) {
        Send(service, "Generators",
             {{CONTEXT, event.IndustryId + " - " + event.GeneratorId + " "}, {SOFT, event.Science}});
    });
}

void MissionClaimed(Service& service)
{
    Listen<MissionClaimedEvent>(service.Disposables, [&service](const MissionClaimedEvent& event) {
        const MissionModel& mission = *event.Mission;
        // A mission has a single reward: only one of type Resources can fill an amount, and the
        // other types leave both at 0.
        const auto amountOf = [&reward = mission.Reward](const std::string& id) {
            return reward.Reward == RewardType::Resources && reward.RewardId == id
                       ? Saturate<int>(reward.Value)
                       : 0;
        };
        Send(service, "MissionClaim",
             {{CONTEXT, Format("R{0}:{1}", mission.Rank, mission.Id)},
              {SUMMARY, mission.UnlockCondition->EconomyTransaction()},
              {SOFT, amountOf(SoftCurrencyId(service))},
              {HARD, amountOf(ResourceConstants::GOLD_ID)}});
    });
}

void GachaResults(Service& service)
{
    Listen<GachaOpenedEvent>(service.Disposables, [&service](const GachaOpenedEvent& event) {
        SendPrizes(service, "GachaResults", EnumName(event.RewardOrigin), event.GachaId, event.Rewards);
    });
}

void ResearcherUpgraded(Service& service)
{
    Listen<ResearcherUpgradedEvent>(service.Disposables, [&service](const ResearcherUpgradedEvent& event) {
        Send(service, "ResearcherUpgraded",
             {{CONTEXT, "ResearcherUpgraded"},
              {"researcher", event.Researcher->Id},
              {"level", int{event.Researcher->Level.Value()}},
              {SOFT, event.ScienceCost}});
    });
}

void ResearcherDailyDealPurchased(Service& service)
{
    Listen<ResearcherDailyDealPurchaseEvent>(service.Disposables, [&service](const auto& event) {
        const double price = event.Price;
        // Deals paid by watching an ad are left to AdRewardedResearcher, which hears the same
        // event, so each deal is reported once. A price of 200 in hard currency gives soft 0 and
        // hard 200.
        if (!event.IsAdWatch)
            Send(service, "ResearcherDailyDealPurchased",
                 {{CONTEXT, "ResearcherDailyDealPurchased"},
                  {"researcher", event.Researcher->Id},
                  {"quantity", event.Quantity},
                  {SOFT, event.IsHardCurrency ? 0.0 : price},
                  {HARD, event.IsHardCurrency ? price : 0.0}});
    });
}

void AdRewardedResearcher(Service& service)
{
    Listen<ResearcherDailyDealPurchaseEvent>(service.Disposables, [&service](const auto& event) {
        // The counterpart of the test in ResearcherDailyDealPurchased; changing one alone would
        // report a deal twice or not at all.
        if (event.IsAdWatch)
            Send(service, "AdRewardedDailyDeal",
                 {{CONTEXT, "AdRewardedResearcher"},
                  {"researcher", event.Researcher->Id},
                  {"quantity", event.Quantity}});
    });
}

void ResourcesTraded(Service& service)
{
    Listen<TradeEvent>(service.Disposables, [&service](const TradeEvent& event) {
        // One report for each level bought: a new level of 7 after buying 3 sends 5, 6 and 7. With
        // 0 bought the loop does not run.
        for (int level = event.NewLevel - event.LevelsPurchased + 1; level <= event.NewLevel; ++level)
            Send(service, "ResourcesTraded",
                 {{CONTEXT, "ResourcesTraded"}, {SUMMARY, event.Resource->Id}, {"level", level}});
    });
}

void ConnectLinkReward(Service& service)
{
    Listen<ConnectLinkRewardEvent>(service.Disposables, [&service](const auto& event) {
        Send(service, event.SourceTypeName + "Reward",
             {{CONTEXT, "ConnectLinkReward"},
              {SUMMARY, Format("Gold {0}", event.Value)},
              {HARD, event.Value}});
    });
}

void PurchaseWithGold(Service& service)
{
    OnPurchaseIn(service, CurrencyCodes::GOLD, [&service](const CatalogStoreItem& item) {
        const CurrencyAmounts& granted = item.CatalogItem.Bundle.BundledVirtualCurrencies;
        // The soft amount is the science that the bundle grants, 0 if it has none, while the hard
        // amount is the price in gold.
        const auto science = granted.find(CurrencyCodes::SCIENCE);
        Send(service, "PurchaseWithGold",
             {{CONTEXT, "PurchaseWithGold"},
              {SUMMARY, ItemName(service, item)},
              {SOFT, science == granted.end() ? 0 : Saturate<int>(science->second)},
              {HARD, Saturate<int>(item.PriceIn(CurrencyCodes::GOLD))}});
    });
    // These purchases all go out under PurchaseWithGold, whatever the currency. A cost of 50 in
    // science is sent as soft 50 and hard 0; a currency outside the ones tested here leaves both
    // at 0.
    Listen<GameplayPurchaseEvent>(service.Disposables, [&service](const GameplayPurchaseEvent& event) {
        const int cost = Saturate<int>(event.Cost);
        const bool isHard =
            event.Currency == CurrencyCodes::GOLD || event.Currency == "GB" || event.Currency == "CG";
        Send(service, "PurchaseWithGold",
             {{CONTEXT, event.Context},
              {SUMMARY, event.Summary},
              {SOFT, event.Currency == CurrencyCodes::SCIENCE ? cost : 0},
              {HARD, isHard ? cost : 0}});
    });
}

void PurchaseWithScience(Service& service)
{
    OnPurchaseIn(service, CurrencyCodes::SCIENCE, [&service](const CatalogStoreItem& item) {
        Send(service, "PurchaseWithScience",
             {{CONTEXT, "PurchaseWithScience"},
              {SUMMARY, ItemName(service, item)},
              {SOFT, item.PriceIn(CurrencyCodes::SCIENCE)}});
    });
}

void BundlePurchased(Service& service)
{
    OnPurchaseIn(service, CurrencyCodes::REAL_MONEY, [&service](const CatalogStoreItem& bought) {
        // The balance may hold no data for the bought id; the report then goes out with both sums
        // at 0 and the plain item name.
        const auto item = service.BalanceModel->StoreItemDataCollection->TryGetValue(bought.ItemId);
        const std::vector<RewardModel> rewards = item ? item->Rewards : std::vector<RewardModel>();
        // Adds up the rewards whose id is either spelling of the currency; unlike GroupOfRewards,
        // it does not look at the reward's type.
        const auto sum = [&](const std::string& resourceId, const char* currencyCode) {
            double total = 0;
            for (const RewardModel& reward : rewards)
                total += reward.RewardId == resourceId || reward.RewardId == currencyCode ? reward.Value : 0;
            return total;
        };
        // Rewards can be non-empty only when the item was found, so this test comes first and
        // guards both the item and front(). A gold pack whose first reward is 500 is summed up as
        // Gold_500.
        const bool isGold = !rewards.empty() && item->ItemClass == ItemClass::VirtualCurrencyGold;
        Send(service, "Bundle",
             {{SUMMARY, isGold ? Format("Gold_{0}", rewards.front().Value) : ItemName(service, bought)},
              {HARD, sum(ResourceConstants::GOLD_ID, CurrencyCodes::GOLD)},
              {SOFT, sum(SoftCurrencyId(service), CurrencyCodes::SCIENCE)}});
    });
}

void LteRewardsGranted(Service& service)
{
    Listen<LteRewardsClaimedEvent>(service.Disposables, [&service](const LteRewardsClaimedEvent& event) {
        const auto& [position, participants, score] = event.LeaderboardPositionData;
        // Position 12 of 340 with a score of 9000 gives [12/340 : 9000]; without an active
        // leaderboard the summary is empty.
        SendPrizes(service, "LteRewardsGranted", event.RankReached,
                   event.IsLeaderboardActive ? Format("[{0}/{1} : {2}]", position, participants, score) : "",
                   event.RewardModels);
    });
}

void AirDrop(Service& service)
{
    Listen<AirDropEvent>(service.Disposables, [&service](const AirDropEvent& event) {
        using enum AirDropEvent::EResult;
        const bool isSoft = event.ResourceId == SoftCurrencyId(service);
        const bool isPrimary = event.ResourceId == service.BalanceModel->MiscBalance.PrimaryResourceId;
        // Drops that were neither claimed nor doubled are not reported, nor are those of other
        // resources. For the primary resource the soft amount is 0 and its quantity is not sent.
        if ((event.Result == Claimed || event.Result == Doubled) && (isSoft || isPrimary))
            Send(service, "AirDrop",
                 {{CONTEXT, event.ResourceId}, {SOFT, isSoft ? event.QuantityEarned : 0.0}});
    });
}

// Operations and daily gifts share one type, and the context tells them apart: balance id 7 gives
// S007, gift cycle 7 gives G007.
void SpecOpsRewards(Service& service)
{
    Listen<SpecOpsEvent>(service.Disposables, [&service](const SpecOpsEvent& event) {
        if (event.EventType == SpecOpsEvent::EEventType::Claimed)
            SendSpecOpsPrizes(service, "SpecOpsRewards",
                              Format("S{0:D3}", event.SpecOpsModel->SpecOpsDataBalanceId),
                              ToText(event.SpecOpsModel->PointsReward.Value), event.RewardModels);
    });
    Listen<DailyGiftsEvent>(service.Disposables, [&service](const DailyGiftsEvent& event) {
        if (event.Type == DailyGiftsEvent::EType::Claimed)
            SendSpecOpsPrizes(service, "SpecOpsRewards", Format("G{0:D3}", event.CycleIndex),
                              ToText(event.DailyGiftModel.Points.Value), event.RewardModels);
    });
}

void SpecOpsRewardTrackRewards(Service& service)
{
    Listen<SpecOpsRewardTrackTierRewardClaimedEvent>(service.Disposables, [&service](const auto& event) {
        SendSpecOpsPrizes(service, "TierRewards", event.Context,
                          GetFormattedRewardTrackId(event.TierIndex, event.RewardTrackId), {event.Reward});
    });
}

void DeepLinkCampaignClaimed(Service& service)
{
    // The rewards are sent as text alone, so currencies among them are not added up in the
    // currency fields.
    Listen<DeepLinkCampaignCompletedEvent>(service.Disposables, [&service](const auto& event) {
        Send(service, "DeepLinkCampaignCompleted",
             {{CONTEXT, "DeepLinkCampaignClaimed"},
              {SUMMARY, CommaList(event.Rewards, &RewardModel::ToString)}});
    });
}

} // namespace

void WireEconomyTransactions(Service& service)
{
    // A new report needs the same signature and a place in this list; left out of it, it never
    // subscribes. Running this twice for one service would subscribe everything twice.
    for (const auto wire :
         {ComradeMilestone, IndustryUnlocked, GeneratorUnlocked, GeneratorObjectiveClaimed, MissionClaimed,
          GachaResults, ResearcherUpgraded, ResearcherDailyDealPurchased, AdRewardedResearcher,
          ResourcesTraded, ConnectLinkReward, PurchaseWithGold, PurchaseWithScience, BundlePurchased,
          LteRewardsGranted, AirDrop, SpecOpsRewards, SpecOpsRewardTrackRewards, DeepLinkCampaignClaimed})
        wire(service);
}

} // namespace Tovrik::MarvexExtensions
