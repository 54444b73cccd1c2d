#include "app/GameController.h"

#include "app/TimeAway.h"
#include "core/ICommandHandler.h"
#include "core/TimerService.h"
#include "core/logging/QelLogger.h"
#include "data/DataService.h"
#include "data/save/ISaveService.h"
#include "economy/BuyModifierService.h"
#include "economy/ExperimentRunnerService.h"
#include "economy/GeneratorObjectiveService.h"
#include "economy/GeneratorRunnerService.h"
#include "economy/GeneratorUnlockService.h"
#include "economy/IndustryConditionsService.h"
#include "economy/TradeService.h"
#include "engine/Application.h"
#include "events/ActiveLteExpirationMonitorService.h"
#include "events/ILteStateService.h"
#include "events/LteLoadingScreenService.h"
#include "events/airdrops/AirDropService.h"
#include "events/gifts/DailyGiftsService.h"
#include "events/pass/PlayerSeasonService.h"
#include "events/specops/ISupremePassService.h"
#include "events/specops/LteProgressSpecOpsService.h"
#include "events/specops/SetupGameModelSpecOpsDataCommand.h"
#include "events/specops/SpecOpsService.h"
#include "events/track/ISpecOpsRewardService.h"
#include "guidance/news/NewsService.h"
#include "guidance/reminders/NotificationService.h"
#include "guidance/reminders/RateUsService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "model/events/SpecOpsModel.h"
#include "model/store/StoreItemData.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/assets/IAssetBundleService.h"
#include "platform/backend/IPlayFabWrapper.h"
#include "progression/missions/ActiveMissionService.h"
#include "progression/statistics/StatisticService.h"
#include "rewards/capsules/FreeGachaService.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/grant/ConsumeInventoryCommand.h"
#include "rewards/researchers/ResearcherService.h"
#include "runtime/MessageBroker.h"
#include "social/deeplink/DeepLinkService.h"
#include "store/boosts/AdResetService.h"
#include "store/catalogue/IStoreItemService.h"
#include "store/catalogue/SegmentService.h"
#include "store/catalogue/StoreController.h"
#include "store/deals/DailyDealsService.h"
#include "store/offers/IStoreOfferService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizeGameData.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

constexpr const char* OLD_INVENTORY_CONSUMED_FLAG = "old.inventory.consumed";
constexpr const char* REVOKE_INVENTORY_CLOUDSCRIPT = "RevokeInventory";

/// One, then 1 %, 10 %, 50 % and all of what the player can afford.
const std::vector<BuyModifier> BUY_MODIFIERS{{1, true}, {0.01f}, {0.1f}, {0.5f}, {1}};
constexpr int ONE_PERCENT_MODIFIER = 1;

PurchaseSummary Summarize(const PurchaseEvent& purchase)
{
    const CatalogItem& item = purchase.Item->CatalogItem;
    const CurrencyAmounts& bundled = item.Bundle.BundledVirtualCurrencies;
    const bool isRealMoney = purchase.CurrencyCode == CurrencyCodes::REAL_MONEY;
    return {item.ItemClass,
            purchase.CurrencyCode,
            isRealMoney ? purchase.Item->PriceIn(purchase.CurrencyCode) : 0.0,
            {bundled.begin(), bundled.end()}};
}

} // namespace

GameController::GameController(Container& container)
    : container(container), activeBalance(container.Resolve<BalanceModel>()),
      gameModel(container.Resolve<GameModel>()), saveService(container.Resolve<ISaveService>()),
      timerService(container.Resolve<TimerService>()),
      navigationService(container.Resolve<INavigationService>()),
      logger(QelLogger::GetLogger<GameController>())
{}

bool GameController::Init()
{
    logger.Debug("Initializing...");
    LocalizationService::Instance()
        ->LocalizationChangedFirst()
        .Subscribe([this] { OnLocalizationChanged(); })
        .AddTo(lifetime);

    WireSavedProgress();
    if (!WireEventClock())
        return false;
    WireFeatures();
    WireBrokers();

    // Whatever shapes production or counts down has to be wired by now, or it misses the time away.
    const OfflineEarnings offline =
        ReplayOfflineTime(*gameModel, *timerService, Get<ExperimentRunnerService>().ExpirationTimes(),
                          activeBalance->MiscBalance.PrimaryResourceId);
    UpdateConsecutiveDays(*gameModel);
    // Everything that a save writes is restored by now.
    saveService->SetLoaded();
    StartSaveCadence();
    timerService->StartClock();
    OnLocalizationChanged();
    logger.Debug("Initialization complete.");

    SettleBackendInventory();
    StartGameFlow(offline);
    Application::OnQuitRequest(lifetime, [this] { return OnApplicationWantsToQuit(); });
    WatchDepartures();
    WatchLocalSaves();
    // Not before the time away has been replayed, or it would be taken off the offers twice.
    Send(InitializePlatformStoreCommand{activeBalance->StoreItemDataCollection});
    return true;
}

void GameController::WireSavedProgress()
{
    ExperimentRunnerService& experiments = Get<ExperimentRunnerService>();
    experiments.WireGenerators(*gameModel->GeneratorCollection);
    experiments.WireGameModelSaveData(*gameModel, Get<DataService>().ExternalData.SaveGameModel);
    Get<StatisticService>().Init();
    Get<GeneratorObjectiveService>().WireData(gameModel->Rank, *gameModel->GeneratorCollection);
}

bool GameController::WireEventClock()
{
    // The way back from an event that is already over needs these two.
    Get<ILteLoadingScreenService>().WireData(container.Resolve<IAssetBundleService>());
    Get<ActiveLteExpirationMonitorService>();

    ILteStateService& eventClock = Get<ILteStateService>();
    eventClock.WireData(container.Resolve<LteCollection>());
    return activeBalance->IsEvergreen ||
           eventClock.MonitoredLte().Value()->State.Value() != LteState::Expired;
}

// Later services read what earlier ones have set up.
void GameController::WireFeatures()
{
    Get<RateUsService>().Init();
    for (const auto& industry : *gameModel->Industries)
        Get<IndustryConditionsService>().WireIndustry(industry);
    for (const auto& generator : *gameModel->GeneratorCollection) {
        Get<GeneratorUnlockService>().WireGenerator(generator);
        Get<GeneratorRunnerService>().WireGenerator(generator);
    }
    Get<IStoreItemService>().Init();
    Get<StoreController>(); // It looks after every purchase, from whichever screen.
    Get<ActiveMissionService>().Initialize(*gameModel->Missions, gameModel->Rank.Value(),
                                           activeBalance->IsEvergreen);
    Get<PurchaseHistoryService>().Init();
    Get<SegmentService>().Init();
    Get<AdResetService>().WireData(*gameModel->Ads);
    Get<NewsService>().WireData();
    Get<NotificationService>().Init();
    Get<ResearcherService>().WireData();
    Get<AirDropService>().WireData(activeBalance->AirDropServiceConfigModel,
                                   activeBalance->AirDropModelCollection);
    Get<DailyDealsService>().Start(gameModel->DailyDealsCollection);
    Get<GachaService>().Initialize();
    Get<FreeGachaService>(); // It counts from the moment it is made.
    Get<TradeService>().WireData(gameModel->TradeCollection, gameModel->Resources, *activeBalance);
    Get<IStoreOfferService>().Init(gameModel->LoadTime);
    SetupSeasons();
    if (activeBalance->IsEvergreen)
        Get<DeepLinkCampaignService>().Initialize(gameModel->DeepLinkCampaignStatus,
                                                  gameModel->SaveVersion <=
                                                      HIGHEST_SAVE_VERSION_TO_CONSIDER_NEW_PLAYER);
    Get<ISupremePassService>().Init();
    SetupSpecOps();
    Get<BuyModifierService>().WireData(BUY_MODIFIERS, ONE_PERCENT_MODIFIER);
}

// Seasons go by the evergreen game, also during an event.
void GameController::SetupSeasons()
{
    const UniverseModel& universe = Get<UniverseModel>();
    Get<IPlayerSeasonService>().Wire(gameModel->PlayerSeasonModel, universe.EvergreenGameModel->Rank,
                                     universe.EvergreenBalance->SpecOpsSystemConfig->SpecOpsUnlockRank);
}

void GameController::SetupSpecOps()
{
    if (!activeBalance->IsEvergreen)
        return;
    const SpecOpsSystemConfig& config = *activeBalance->SpecOpsSystemConfig;
    Send(SetupGameModelSpecOpsDataCommand{Get<DataService>().ExternalData.SaveGameModel, activeBalance,
                                          gameModel});
    Get<SpecOpsService>().Wire(config);
    Get<ISpecOpsRewardService>().Wire(activeBalance);
    Get<DailyGiftsService>().Init(activeBalance->DailyGiftSelectionGroups, gameModel->DailyGiftsDataModel,
                                  gameModel->Rank, config.SpecOpsUnlockRank);
    Get<LteProgressSpecOpsService>(); // It works from the moment it is made.
}

void GameController::WireBrokers()
{
    MessageBroker::Default()
        ->Receive<GeneratorCompleteEvent>()
        .Subscribe([this](const GeneratorCompleteEvent& event) { OnGeneratorComplete(event); })
        .AddTo(lifetime);
    Get<IPlatformStore>()
        .OnPurchaseSuccess()
        .Subscribe(
            [this](const PurchaseEvent& event) { Get<StatisticService>().RecordPurchase(Summarize(event)); })
        .AddTo(lifetime);
}

void GameController::OnGeneratorComplete(const GeneratorCompleteEvent& event) const
{
    if (!event.Generator || !gameModel->Resources->ContainsKey(event.Generator->Generate.Resource))
        return;
    // Whoever fails while watching the amount must not stop the other generators.
    Guarded([&] { gameModel->Resources->At(event.Generator->Generate.Resource)->Add(event.TotalYield); });
}

void GameController::OnLocalizationChanged()
{
    Send(LocalizeGameDataCommand{LocalizationService::Instance(), activeBalance, gameModel,
                                 container.Resolve<IPlatformStore>()});
}

void GameController::SettleBackendInventory()
{
    if (!Get<IPlatformAccount>().IsLoggedIn())
        return;
    const GetPlayerCombinedInfoResultPayload& login =
        Get<IPlatformAccount>().LastLoginResult()->InfoResultPayload;
    // Without an inventory, the backend is asked for it.
    const auto consume = [this](std::shared_ptr<GetUserInventoryResult> inventory) {
        // Compensation is no item, but the backend has given it up just the same, and so has whatever was
        // taken before without an answer heard.
        const bool anyTaken = (inventory && inventory->VirtualCurrency.contains("CG") &&
                               inventory->VirtualCurrency.at("CG") > 0) ||
                              !gameModel->PendingConsumes.empty();
        Send(ConsumePlayFabInventoryAndGrantRewardsCommand{
            .OnItemsConsumed =
                lifetime.Guard([this, anyTaken](const std::vector<std::shared_ptr<StoreItemData>>& items) {
                    if (anyTaken || !items.empty())
                        SaveAndFlush(SaveLocation::All);
                }),
            .UseThisInventoryInsteadOfRetrievingFromPlayFab = std::move(inventory)});
    };
    // Purchases that a crash has cut off. They are due in whichever game starts next.
    std::vector<ItemInstance> bought = login.UserInventory;
    std::erase_if(bought, [this](const ItemInstance& instance) {
        const auto item = activeBalance->StoreItemDataCollection->TryGetValue(instance.ItemId);
        return !item || item->Currency != CurrencyCodes::REAL_MONEY;
    });

    if (gameModel->BalanceType != BalanceType::Evergreen) {
        consume(std::make_shared<GetUserInventoryResult>(GetUserInventoryResult{bought}));
    } else if (gameModel->Flags.ValueOr(OLD_INVENTORY_CONSUMED_FLAG) != 0) {
        consume(std::make_shared<GetUserInventoryResult>(
            GetUserInventoryResult{login.UserInventory, login.UserVirtualCurrency}));
    } else {
        // After a failure the flag stays unset, and the next start tries again.
        const auto onRevoked = [this, consume, anyBought = !bought.empty()](const ExecuteCloudScriptResult&) {
            gameModel->Flags.Set(OLD_INVENTORY_CONSUMED_FLAG, 1);
            if (anyBought || !gameModel->PendingConsumes.empty())
                consume(nullptr);
        };
        Get<IPlayFabWrapper>().ExecuteCloudScript(REVOKE_INVENTORY_CLOUDSCRIPT, lifetime.Guard(onRevoked));
    }
}

void GameController::Dispose()
{
    lifetime.Dispose();
    // A reboot has overtaken the quit, whose save will now never report back, or whose question goes with
    // the scene: the quit goes on without them.
    if (quitting == QuittingState::Saving || quitting == QuittingState::Asking)
        Application::Quit();
}

} // namespace Tovrik
