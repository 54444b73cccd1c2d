/*
 * Picks a promotion, loads its artwork, shows it in a modal and acts on the player's answer. The
 * steps are joined by callbacks: the bundle load leads to the modal, and the `PromotionClosed`
 * message leads to the marking and the jump to the target. The chosen promotion is held in a
 * member across these steps, and `lifetime` ties both callbacks to the current run. A promotion
 * counts as seen when its id is among the game model's flags.
 */
#include "economy/SpawnPromotionCommandHandler.h"

#include "core/logging/QelLogger.h"
#include "engine/Clock.h"
#include "engine/TextCase.h"
#include "engine/widgets/Sprite.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "model/economy/EconomyEvents.h"
#include "model/progression/RankModel.h"
#include "model/store/StoreCommands.h"
#include "platform/assets/IAssetBundleService.h"
#include "runtime/MessageBroker.h"
#include "ui/navigation/SmallModals.h"

namespace Tovrik {
namespace {

constexpr const char* HISTORY_BUNDLE = "ltehistory";

void AnnounceNoPromotion()
{
    MessageBroker::Default()->Publish(PromotionClosed{});
}

} // namespace

SpawnPromotionCommandHandler::SpawnPromotionCommandHandler(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<BalanceModel> balanceModel,
    std::shared_ptr<INavigationService> navigationService, std::shared_ptr<IAssetBundleService> bundles,
    Lazy<ICommandHandler<ShowStoreCommand>> showStoreHandler)
    : gameModel(std::move(gameModel)), balanceModel(std::move(balanceModel)),
      navigationService(std::move(navigationService)), bundles(std::move(bundles)),
      showStoreHandler(std::move(showStoreHandler))
{}

void SpawnPromotionCommandHandler::Handle(const SpawnPromotionCommand&)
{
    // Drops the subscription and pending load of an earlier run before `promotionModel` changes,
    // so that an old callback cannot act on the new choice.
    lifetime.Clear();
    promotionModel =
        gameModel->Rank.Value()->Rank >= RANK_REQUIRED_START_CONDITION ? ChoosePromotion() : nullptr;
    // Covers both a rank below 6 and a list with nothing to show. The message goes out before this
    // run subscribes, so `OnPromotionClosed` does not react to it.
    if (!promotionModel)
        return AnnounceNoPromotion();

    // Subscribed before the bundle is requested, because a failed load publishes the same message.
    // `First` limits the reaction to one message per run.
    MessageBroker::Default()
        ->Receive<PromotionClosed>()
        .First()
        .Subscribe([this](const PromotionClosed& message) { OnPromotionClosed(message); })
        .AddTo(lifetime);
    bundles->GetBundle(HISTORY_BUNDLE, lifetime.Guard([this](const QelAssetBundlePtr& bundle) {
        OnHistoricalAssetBundleLoaded(*bundle);
    }));
}

// Promotions go by the device's clock.
std::shared_ptr<PromotionModel> SpawnPromotionCommandHandler::ChoosePromotion()
{
    // Read once, so that every promotion is compared with the same moment. Both ends are
    // inclusive: one that starts or ends exactly now is still running.
    const DateTime now = Clock::UtcNow();
    for (const std::shared_ptr<PromotionModel>& promotion : *balanceModel->Promotions) {
        if (promotion->StartTime > now)
            continue;
        // An expired promotion loses its flag, so its id can be shown again if it returns with new
        // dates. The loop stops at the first match, so expired entries after that one are left for
        // a later run.
        if (promotion->EndTime < now)
            gameModel->Flags.Remove(promotion->Id);
        else if (!gameModel->Flags.ContainsKey(promotion->Id))
            return promotion;
    }
    return nullptr;
}

void SpawnPromotionCommandHandler::OnHistoricalAssetBundleLoaded(const IQelAssetBundle& bundle)
{
    const PromotionModel& promotion = *promotionModel;
    // Builds the translation keys from the lowercased id: "Spring" with the part "title" gives
    // "promotion.spring.title".
    const auto text = [stem = "promotion." + ToLower(promotion.Id) + "."](const char* part) {
        return Translate(stem + part);
    };
    // Captures the locals by reference, so it may only run before this method returns.
    const auto fill = [&](PromotionModal& modal) {
        modal.Wire(text("title"), text("subheader"), text("description"), text("buttontext"),
                   bundle.LoadAsset<Sprite>(promotion.SpriteId), promotion.Id);
        // The four theme assets are replaced together or not at all.
        if (promotion.OverrideTheming)
            modal.OverrideTheming(bundle.LoadAsset<ThemedTriColor>(promotion.BannerTriColorTheme),
                                  bundle.LoadAsset<ThemedTextColor>(promotion.TitleColorTheme),
                                  bundle.LoadAsset<QelButtonTheme>(promotion.ActionButtonTriColorTheme),
                                  bundle.LoadAsset<ThemedAnimatedSpriteColor>(promotion.FlameAnimatedColor));
    };
    if (!bundle.IsValid() || !navigationService->CreateModal<PromotionModal>().IfOpened(fill))
        AnnounceNoPromotion();
}

// One that could not be shown is not marked, and so gets its turn at the next start.
void SpawnPromotionCommandHandler::OnPromotionClosed(const PromotionClosed& message)
{
    if (message.PromotionState == PromotionState::None)
        return;
    // Marked for a declined promotion as well as an accepted one, and before the jump, so that an
    // invalid target does not bring it back.
    gameModel->Flags.Set(promotionModel->Id, 1);
    if (message.PromotionState == PromotionState::Accepted)
        HandleGoToTarget();
}

void SpawnPromotionCommandHandler::HandleGoToTarget()
{
    const auto openWindow = [this](const char* path) {
        navigationService->CreateWindow(Template::Require(path), false);
    };
    switch (promotionModel->TargetLocation) {
    case PromotionTargetLocation::Store: return showStoreHandler->Handle({});
    // These three share the options modal; no section is passed to it.
    case PromotionTargetLocation::Career:
    case PromotionTargetLocation::Connect:
    case PromotionTargetLocation::Settings:
        navigationService->CreateModal("Prefabs/Modals/OptionsModal");
        return;
    case PromotionTargetLocation::LteHub: return openWindow("Prefabs/Windows/Lte Hub");
    case PromotionTargetLocation::News: return openWindow("Prefabs/Windows/News");
    case PromotionTargetLocation::ResearchersGallery:
        return openWindow("Prefabs/Windows/Researchers Gallery");
    case PromotionTargetLocation::TradeGallery: return openWindow("Prefabs/Windows/TradeGallery");
    default: QelLogger::GetLogger<SpawnPromotionCommandHandler>().Error("Invalid promotion destination.");
    }
}

} // namespace Tovrik
