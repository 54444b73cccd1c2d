#include "app/GameController.h"

#include "analytics/QelDeltaDnaService.h"
#include "analytics/SkAdConversionService.h"
#include "analytics/publisher/MarvexAnalyticService.h"
#include "app/ApplicationInit.h"
#include "app/Game.h"
#include "app/GameRoot.h"
#include "app/OfflineTimeService.h"
#include "app/TimeAway.h"
#include "core/IDateTimeService.h"
#include "core/extensions/Countdown.h"
#include "core/extensions/TaskExtensions.h"
#include "data/DataService.h"
#include "data/save/SaveTables.h"
#include "economy/views/WelcomeBackModal.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "engine/widgets/RichText.h"
#include "events/leaderboard/LeaderboardBracketService.h"
#include "events/leaderboard/PlayFabLeaderboardService.h"
#include "events/track/ISpecOpsRewardService.h"
#include "guidance/tutorials/FTUEController.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/economy/PromotionModel.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleEvents.h"
#include "model/progression/RankModel.h"
#include "model/store/StoreCommands.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/sdk/AdTrackingService.h"
#include "platform/sdk/FacebookController.h"
#include "platform/sdk/IAppsFlyerService.h"
#include "progression/ranks/AutoRankUpService.h"
#include "progression/statistics/StatisticService.h"
#include "runtime/Format.h"
#include "runtime/MessageBroker.h"
#include "runtime/TypeName.h"
#include "social/achievements/AchievementService.h"
#include "social/referral/Referral.h"
#include "social/support/HelpshiftController.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "store/catalogue/IStoreItemService.h"
#include "ui/audio/AudioController.h"
#include "ui/navigation/GenericModals.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {
namespace {

/// The time away is shown in whole seconds. Less than one is only the start itself.
constexpr double SHORTEST_ABSENCE_SECONDS = 1;

} // namespace

void GameController::StartGameFlow(const OfflineEarnings& offline)
{
    ApplicationInit::InitializeHelpshift(false);
    ApplicationInit::RegisterYeltAnalyticsLifecycleEvents();
    Get<MarvexAnalyticService>().Initialize(false);
    Get<IAppsFlyerService>().Initialize(false);
    Get<SkAdConversionService>().Initialize(activeBalance->IsEvergreen,
                                            activeBalance->SkAdConversionExpressions);
    Get<HelpshiftController>().Initialize();
    Get<AchievementService>().Initialize(*gameModel->Missions);
    Get<StatisticService>().StartService();
    Get<OfflineTimeService>().Initialize();
    Get<IAdTrackingService>().Initialize();
    StartLeaderboard();

    // Listening begins now, so that a loading scene which hands over within this frame is not missed.
    const Task<> loadingComplete =
        Task<>::From(MessageBroker::Default()->Receive<SceneRootLoadingCompleteEvent>().AsUnit());
    Scheduler::AfterFrames(1, [this, offline, loadingComplete] {
        OnGameStarted();
        FireAndForget(WelcomeBackFlow(loadingComplete, offline), lifetime, logger);
    }).AddTo(lifetime);
}

void GameController::StartLeaderboard()
{
    const LteModel& lte = Get<LteModel>();
    if (lte.IsEvergreen)
        return;
    if (lte.LeaderboardBrackets.IsActive)
        Get<LeaderboardBracketService>().Initialize();
    Get<PlayFabLeaderboardService>().GetPositionAndListen(lte.Id);
}

// A frame after `Init`, when the scene's views have started.
void GameController::OnGameStarted()
{
    FindComponentAndExecute<AudioController>([](AudioController& audio) { audio.OnGameStarted(); });
    FindComponentAndExecute<FTUEController>([](FTUEController& tutorials) { tutorials.OnGameStarted(); });
    FindComponentAndExecute<FacebookController>(
        [](FacebookController& social) { social.OnGameStarted(false); });
}

void GameController::ExecuteIfFound(const std::type_info& type, bool found, Callback<void()> start) const
{
    const std::string name = TypeName(type);
    if (!found)
        return logger.Warning("Unable to find component [{type}].", Named("type", name));
    try {
        start();
    } catch (...) {
        logger.Exception("Unable to initialize component [{type}]", std::current_exception(),
                         Named("type", name));
    }
}

// One screen at a time: each step waits until the player has dismissed the one before.
Task<> GameController::WelcomeBackFlow(Task<> loadingComplete, OfflineEarnings offline)
{
    co_await loadingComplete;
    TellOfFilesSetAside();
    co_await ShowWelcomeBack(offline);
    co_await Get<IStoreItemService>().StoreUpdated().First();
    if (activeBalance->IsEvergreen)
        co_await ShowReferralModal();
    Send(ShowSpecialOfferCommand{});
    if (!Get<ISpecOpsRewardService>().PendingExpiryConfirmationFromUser())
        Send(SpawnPromotionCommand{});
    Get<ISpecOpsRewardService>().WelcomeBackCompleted();
    if (!activeBalance->IsEvergreen)
        Get<AutoRankUpService>().Initialize();
    Get<QelDeltaDnaService>().Initialize(std::nullopt, false);
}

void GameController::TellOfFilesSetAside()
{
    std::vector<std::string> paragraphs;
    std::string header;
    const auto tell = [&](const char* title, std::string paragraph) {
        if (header.empty())
            header = Translate(title);
        paragraphs.push_back(std::move(paragraph));
    };
    const std::filesystem::path folder = Folders::Data();

    // What this device kept of the progress, and what the backend kept, as far as this start found.
    const Game::FilesSetAside files = Game::TakeFilesSetAside();
    const ExternalDataModel& data = Get<DataService>().ExternalData;
    const std::optional<ExternalDataModel::LostLocalCopies>& rowsLost = data.LocalCopiesLost;
    // At this start, or at one that ended before the player heard of them.
    std::vector<Preferences::SetAsideNotice> untold = Preferences::Untold();
    bool deviceCopyLost = false;
    bool preferencesKept = false;
    for (const Preferences::SetAsideNotice& notice : untold) {
        const bool replaced = notice.Of == Preferences::PREFERENCES_REPLACED;
        if (notice.Of != Preferences::PREFERENCES_LOST && notice.Of != Preferences::PREFERENCES_COPIED &&
            !replaced)
            continue;
        logger.Error("Damaged files were kept aside: {0}", notice.KeptAs.string());
        // What the game held of a file that went on in a new one is not lost.
        const bool copied = notice.Of == Preferences::PREFERENCES_COPIED || replaced;
        tell("files.damaged", Format(Translate(replaced ? "files.replaced.preferences"
                                               : copied ? "files.damaged.preferences.copied"
                                                        : "files.damaged.preferences"),
                                     RichText::EscapePath(notice.KeptAs.string())));
        deviceCopyLost = deviceCopyLost || !copied;
        preferencesKept = true;
    }
    if (preferencesKept) {
        // Told above.
    } else if (files.PreferencesWereMissing) {
        logger.Error("The preferences were missing from a folder that had signed in before.");
        tell("files.missing.preferences.header",
             Format(Translate("files.missing.preferences"),
                    RichText::EscapePath((folder / "preferences.sqlite").string())));
        deviceCopyLost = true;
    } else if (rowsLost) {
        // Told as the file that lost them, since the whole file is kept aside for them.
        const std::filesystem::path kept = rowsLost->KeptAs.empty() ? folder / "preferences.sqlite"
                                                                    : std::filesystem::path(rowsLost->KeptAs);
        logger.Error("Damaged files were kept aside: {0}", kept.string());
        tell("files.damaged",
             Format(Translate("files.damaged.preferences"), RichText::EscapePath(kept.string())));
    } else {
        // Found by a start that ended before the player heard of it; the next save stored the saves again.
        for (const Preferences::SetAsideNotice& notice : untold)
            if (notice.Of == ExternalDataModel::LOST_COPIES_KEPT_ASIDE) {
                logger.Error("Damaged files were kept aside: {0}", notice.KeptAs.string());
                tell("files.damaged", Format(Translate("files.damaged.preferences"),
                                             RichText::EscapePath(notice.KeptAs.string())));
            }
    }
    // The file itself opened as the game last wrote it: nothing of the progress is lost.
    for (const Preferences::SetAsideNotice& notice : untold)
        if (notice.Of == Game::PREFERENCES_LOG_SET_ASIDE) {
            logger.Error("Damaged files were kept aside: {0}", notice.KeptAs.string());
            tell("files.damaged",
                 Format(Translate("files.log.preferences"), RichText::EscapePath(notice.KeptAs.string())));
        }
    const bool gameLostHere = rowsLost && rowsLost->Game;
    const bool sharedLostHere = rowsLost && rowsLost->Shared;
    bool backendKept = false;
    for (const Preferences::SetAsideNotice& notice : untold)
        if (notice.Of == Game::BACKEND_SET_ASIDE) {
            logger.Error("Damaged files were kept aside: {0}", notice.KeptAs.string());
            tell("files.damaged",
                 Format(Translate("account.server.damaged"), RichText::EscapePath(notice.KeptAs.string())));
            backendKept = true;
        }
    // The server went on from its file as it was: the account is still there.
    for (const Preferences::SetAsideNotice& notice : untold)
        if (notice.Of == Game::BACKEND_LOG_SET_ASIDE) {
            logger.Error("Damaged files were kept aside: {0}", notice.KeptAs.string());
            tell("files.damaged",
                 Format(Translate("files.log.backend"), RichText::EscapePath(notice.KeptAs.string())));
        }

    const auto& login = Get<IPlatformAccount>().LastLoginResult();
    bool serverCopyLost = false;
    // Kept aside at this start, or at one ended before the player heard of it, whose new id may have signed
    // in already: then this start's sign-in is no new one, and the recovery code is what found the account.
    std::vector<std::filesystem::path> deviceIdsKept;
    for (const Preferences::SetAsideNotice& notice : untold)
        if (notice.Of == DEVICE_ID_SET_ASIDE)
            deviceIdsKept.push_back(notice.KeptAs);
    const std::optional<LostDeviceId> lost = TakeLostDeviceId();
    if (lost && lost->KeptAs && std::ranges::find(deviceIdsKept, *lost->KeptAs) == deviceIdsKept.end())
        deviceIdsKept.push_back(*lost->KeptAs);
    if (lost || !deviceIdsKept.empty()) {
        const bool isNewAccount = lost && (lost->KeptAs || deviceIdsKept.empty())
                                      ? !login || login->NewlyCreated
                                      : !Get<RecoveryCodeSignIn>().Identity();
        for (const std::filesystem::path& kept : deviceIdsKept) {
            logger.Error("Damaged files were kept aside: {0}", kept.string());
            tell("files.damaged",
                 Format(Translate("account.device.damaged"), RichText::EscapePath(kept.string())));
        }
        if (!deviceIdsKept.empty()) {
            // Told above: a start ended after the file moved found none.
        } else {
            logger.Error("The device id was missing, and a new one was made.");
            tell("account.device.lost", Translate("account.device.missing"));
        }
        paragraphs.push_back(Translate(isNewAccount ? "account.device.new" : "account.device.found"));
    } else if (login && login->NewlyCreated && DeviceIdWasChanged()) {
        // The backend knew nothing of the id that the file now holds; the old account is still there.
        logger.Error("The device id was changed, and it signed in to a new account.");
        tell("account.device.changed.header", Format(Translate("account.device.changed"),
                                                     RichText::EscapePath((folder / "device-id").string())));
        paragraphs.push_back(Translate("account.device.new"));
    } else if ((login && login->NewlyCreated && DeviceIdWasStored() &&
                (DeviceHadSignedIn() || deviceCopyLost || Game::BackendCopyHoldsAccounts())) ||
               Game::BackendCopyHoldsAccountsLost() ||
               std::ranges::any_of(untold, [](const Preferences::SetAsideNotice& notice) {
                   return notice.Of == Game::BACKEND_COPY_SET_ASIDE;
               })) {
        // The id that signed in before made a new account: the backend no longer knew the old one. Where the
        // preferences are lost, so is the record of that sign-in, and the id alone tells of it, or the copy
        // of the backend's file that holds the account, as a start killed before it told of either left it. A
        // start killed after its sign-in made the new account left that copy too, holding an account that the
        // file no longer holds, and this start's sign-in makes none.
        logger.Error("The backend no longer knew this device's account, and a new one was made.");
        tell("account.server.header", Translate("account.server.new"));
        // What the file held before SQLite read a log into it that was not the file's, kept aside at this
        // start or at one killed before the player read of it.
        if (const std::optional<std::filesystem::path> kept = Game::SettleBackendCopy(true))
            untold.push_back({Game::BACKEND_COPY_SET_ASIDE, *kept});
        for (const Preferences::SetAsideNotice& notice : untold)
            if (notice.Of == Game::BACKEND_COPY_SET_ASIDE) {
                logger.Error("Damaged files were kept aside: {0}", notice.KeptAs.string());
                paragraphs.push_back(
                    Format(Translate("account.server.log"), RichText::EscapePath(notice.KeptAs.string())));
            }
        if (Get<RecoveryCodeSignIn>().Identity())
            paragraphs.push_back(Translate("account.recovery.relink"));
        serverCopyLost = true;
    } else if (deviceCopyLost && !DeviceIdWasStored()) {
        // The device id went with the preferences, and with both the record that this device had signed in:
        // the new id makes a new account, while the backend still keeps the old one unless its file was lost
        // too.
        logger.Error("The device id was missing with the preferences, and a new one was made.");
        paragraphs.push_back(Translate("account.device.missing"));
        if (!backendKept)
            paragraphs.push_back(Translate("account.device.elsewhere"));
    }

    if (!serverCopyLost)
        Game::SettleBackendCopy(false);

    bool gameCopyKept = false;
    bool sharedCopyKept = false;
    bool gameCopyKeptLocally = false;
    for (const ExternalDataModel::CopySetAside& copy : data.CopiesSetAside) {
        const bool isLocal = copy.KeptAs.find(".damaged.local.") != std::string::npos;
        gameCopyKeptLocally = gameCopyKeptLocally || (isLocal && !copy.IsShared);
        tell("save.damaged", Translate(Format("save.damaged.{0}.{1}", isLocal ? "local" : "cloud",
                                              copy.IsShared ? "shared" : "game")));
        (copy.IsShared ? sharedCopyKept : gameCopyKept) = true;
    }
    if (gameCopyKept || sharedCopyKept)
        paragraphs.push_back(Format(Translate("save.damaged.kept"),
                                    RichText::EscapePath((folder / "preferences.sqlite").string())));

    // What the game goes on from, and from when.
    const bool hasGame = data.SaveGameModel->save_version() > 0;
    const bool hasShared = data.SharedSaveGameModel->save_version() > 0;
    const auto agoOf = [this](std::int64_t ticks) {
        return ToCountdown(
            std::max(TimeSpan(), Get<IDateTimeService>().UtcNow() - DateTime::FromTicks(ticks)));
    };
    // Where only the shared save was lost here, what goes on from the server is that save.
    const std::string ago =
        agoOf(hasGame && !(sharedLostHere && !gameLostHere) ? data.SaveGameModel->save_time()
                                                            : data.SharedSaveGameModel->save_time());
    const auto goesOn = [&]() -> std::string {
        if (!hasGame && !hasShared)
            return Translate("save.lost.all");
        if ((gameCopyKept || gameLostHere) && !hasGame)
            return Translate("save.lost.game");
        if ((sharedCopyKept || sharedLostHere) && !hasShared)
            return Translate("save.lost.shared");
        if (deviceCopyLost || rowsLost)
            return Format(Translate("save.from.server"), ago);
        if (serverCopyLost)
            return Format(Translate("save.from.device"), ago);
        return Format(Translate("save.damaged.other"), ago);
    };
    if (deviceCopyLost || serverCopyLost || gameCopyKept || sharedCopyKept || rowsLost)
        paragraphs.push_back(goesOn());
    // What starts over is told above; the game itself goes on from the copy that was not lost.
    if ((sharedCopyKept || sharedLostHere) && !hasShared && hasGame &&
        (gameCopyKept || deviceCopyLost || serverCopyLost || gameLostHere))
        paragraphs.push_back(
            Format(Translate(deviceCopyLost || gameCopyKeptLocally || gameLostHere ? "save.from.server"
                                                                                   : "save.from.device"),
                   agoOf(data.SaveGameModel->save_time())));

    if (paragraphs.empty())
        return;
    std::string message;
    for (const std::string& paragraph : paragraphs)
        message += (message.empty() ? "" : "\n\n") + paragraph;
    navigationService->CreateModal<PopupModal>().IfOpened([&](PopupModal& modal) {
        modal.ShowPopup({.Header = header,
                         .Message = message,
                         .OnActionClicked = lifetime.Guard([this, untold] { ForgetToldFiles(untold); })});
    });
}

void GameController::ForgetToldFiles(const std::vector<Preferences::SetAsideNotice>& told) const
{
    if (told.empty())
        return;
    for (const Preferences::SetAsideNotice& notice : told)
        Preferences::Told(notice);
    try {
        Preferences::Save();
    } catch (const PreferencesError& error) {
        // It reaches the disk with the next save; until then a start tells of it again.
        logger.Exception("The notice of the damaged files that were told of was not written.", error);
    }
}

Task<> GameController::ShowWelcomeBack(OfflineEarnings offline)
{
    // What a soft reboot took, or a restart within the second, is paid all the same, only not announced:
    // the player was never away.
    if (offline.Amount <= 0 || GameRoot::ContinuesSession() ||
        offline.Span.TotalSeconds() < SHORTEST_ABSENCE_SECONDS)
        co_return;
    co_await WhenOnRoot();
    const Handle<WelcomeBackModal> modal = navigationService->CreateModal<WelcomeBackModal>().OrNone();
    if (!modal)
        co_return;
    const auto closed = std::make_shared<Subject<Unit>>();
    modal->Wire(offline.Span, offline.Amount, [closed] { closed->OnNext({}); });
    co_await closed->First();
}

Task<> GameController::ShowReferralModal()
{
    if (HasCreatedReferral(*gameModel))
        co_return;
    if (!gameModel->Rank.Value() ||
        gameModel->Rank.Value()->Rank < activeBalance->MiscBalance.ReferralModalMinimumRank)
        co_return;
    co_await WhenOnRoot();
    const DateTime now = Get<IDateTimeService>().UtcNow();
    if (now < gameModel->LastReferralOfferTime + TimeSpan::FromDays(DAYS_BETWEEN_REFERRAL_OFFERS))
        co_return;
    gameModel->LastReferralOfferTime = now;
    const Handle<ReferralModal> modal = navigationService->CreateModal<ReferralModal>().OrNone();
    if (!modal)
        co_return;
    const auto closed = std::make_shared<Subject<Unit>>();
    modal->WireCompletionHandler([closed] { closed->OnNext({}); });
    co_await closed->First();
}

Observable<bool> GameController::WhenOnRoot() const
{
    return navigationService->IsOnRoot().First([](bool onRoot) { return onRoot; });
}

} // namespace Tovrik
