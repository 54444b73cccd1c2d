/*
 * Decides when to start the store's review flow, and remembers across sessions that it did. Init
 * picks one of two paths by a flag in the game model: waiting for the trigger mission, or, once
 * that has led to a request, waiting out the stored date and then a mission claim. Both end in
 * ShowRateUs, which records the request before it runs the flow.
 */
#include "guidance/reminders/RateUsService.h"

#include "core/IDateTimeService.h"
#include "core/logging/QelLogger.h"
#include "engine/Preferences.h"
#include "engine/TextCase.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/progression/ProgressionEvents.h"
#include "platform/sdk/IReviewClient.h"
#include "progression/missions/ActiveMissionService.h"
#include "runtime/MessageBroker.h"
#include "ui/navigation/INavigationService.h"

#include <charconv>

namespace Tovrik {

RateUsService::RateUsService(std::shared_ptr<GameModel> gameModel,
                             std::shared_ptr<INavigationService> navigationService,
                             std::shared_ptr<IDateTimeService> dateTimeService,
                             std::shared_ptr<ActiveMissionService> activeMissionService,
                             std::shared_ptr<BalanceModel> balanceModel,
                             std::shared_ptr<IReviewClient> reviewClient)
    : gameModel(std::move(gameModel)), navigationService(std::move(navigationService)),
      dateTimeService(std::move(dateTimeService)), activeMissionService(std::move(activeMissionService)),
      balanceModel(std::move(balanceModel)), reviewClient(std::move(reviewClient))
{}

void RateUsService::Init()
{
    const auto isSet = [this](const char* flag) { return gameModel->Flags.ValueOr(flag) == 1; };
    if (balanceModel->MiscBalance.RateUsDisabled || gameModel->BalanceType != BalanceType::Evergreen ||
        isSet(RATED_FLAG_KEY) || isSet(NEVER_RATE_FLAG_KEY))
        return;
    if (isSet(RATE_US_CONDITIONS_MET))
        OnConditionsMetPrevious();
    else
        WaitForTriggerMission();
}

void RateUsService::WaitForTriggerMission()
{
    // Only missions added after this subscription are seen, and one that is not marked new does
    // not count. Once the trigger has come, the request still waits until the name of the current
    // modal is empty, so that it does not cover an open one.
    activeMissionService->ActiveMissions.ObserveAdd()
        .First([this](const CollectionEvent<std::shared_ptr<MissionModel>>& added) {
            return added.Value->IsNewMission &&
                   EqualsIgnoreCase(added.Value->Id, balanceModel->MiscBalance.RateUsTriggerMissionId);
        })
        .SelectMany([this] {
            return navigationService->CurrentModalName().First(
                [](const std::string& name) { return name.empty(); });
        })
        .Subscribe([this] { ShowRateUs(); })
        .AddTo(lifetime);
}

void RateUsService::OnConditionsMetPrevious()
{
    const std::string stored = Preferences::GetString(RATE_US_REQUEST_DATE);
    std::int64_t ticks = 0;
    // A missing or unreadable date fails to parse, and the request is then made at once.
    if (std::from_chars(stored.data(), stored.data() + stored.size(), ticks).ec != std::errc())
        return ShowRateUs();
    // The date is checked once per session, so if it passes during play the request waits for a
    // later start.
    if (dateTimeService->UtcNow().Ticks() < ticks)
        return;
    MessageBroker::Default()
        ->Receive<MissionClaimedEvent>()
        .First()
        .Subscribe([this] { WaitForRoot(); })
        .AddTo(lifetime);
}

void RateUsService::WaitForRoot()
{
    navigationService->IsOnRoot()
        .First([](bool onRoot) { return onRoot; })
        .Subscribe([this] {
            // Set before the request, so that Init returns early from the next session on,
            // whatever comes of the flow.
            gameModel->Flags.Set(NEVER_RATE_FLAG_KEY, 1);
            ShowRateUs();
        })
        .AddTo(lifetime);
}

void RateUsService::ShowRateUs()
{
    // This flag sends later sessions down the second path in Init. The date beside it is now plus
    // seven days, and both are written before the flow starts, so an error in it does not undo
    // them.
    gameModel->Flags.Set(RATE_US_CONDITIONS_MET, 1);
    Preferences::SetString(
        RATE_US_REQUEST_DATE,
        std::to_string(dateTimeService->UtcNow().AddDays(NUM_DAYS_REQUEST_RATING).Ticks()));
    RunReviewFlow().AddTo(lifetime);
}

Task<> RateUsService::RunReviewFlow()
{
    QelLogger& logger = QelLogger::GetLogger<RateUsService>();
    const ReviewResult request = co_await reviewClient->RequestReviewFlow();
    // Without the review info from the first step there is nothing to launch, so an error ends the
    // flow here.
    if (!request.Error.empty()) {
        logger.Error("Google In-App Review request flow operation failed: {error}",
                     Named("error", request.Error));
        co_return;
    }
    const Task<ReviewResult> launching = reviewClient->LaunchReviewFlow(request.ReviewInfo);
    const ReviewResult launch = co_await launching;
    // Success means only that the flow ran to its end; the store does not tell whether the player
    // left a review.
    if (launch.Error.empty())
        logger.Info("Google In-App Review flow succeeded");
    else
        logger.Error("Google In-App Review launch flow operation failed: {error}",
                     Named("error", launch.Error));
}

} // namespace Tovrik
