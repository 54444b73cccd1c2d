#pragma once

#include "model/rewards/RewardCommands.h"
#include "rewards/capsules/views/GachaRewardView.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class INavigationService;
class IconService;
class OpenGachaModal;
class RewardDetailsView;
struct ResourceModel;

/// The one queue in which every celebration of the game waits its turn. A run lasts from the first command
/// until the queue is empty. Within a command, each screen's completion starts the next entry: a card for a
/// currency or a researcher, and for a capsule its opening, its contents and their summary.
///
/// The rewards have been paid before they get here. So whatever cannot be shown is passed over, and every
/// command ends with a call of its completion handler.
class CelebrateRewardHistoryCommandHandler final : public ICommandHandler<CelebrateRewardHistoryCommand> {
public:
    CelebrateRewardHistoryCommandHandler(Lazy<INavigationService> navigationService,
                                         Lazy<IconService> iconService, Lazy<AudioController> audio,
                                         Lazy<ICommandHandler<ShowRewardTrackCommand>> rewardTrackHandler,
                                         std::shared_ptr<GameModel> gameModel,
                                         std::shared_ptr<BalanceModel> balance);

    void Handle(const CelebrateRewardHistoryCommand& cmd) override;

    void Dispose();

private:
    void ProcessQueue();
    bool OpenDetailsView();
    void EndRun();
    void FinishCommand();

    /// `stepTrack` moves the reward track past the reward that has just been shown.
    void CelebrateNext(bool initialDelay, bool stepTrack);
    /// These return whether a screen is now up that will call `CelebrateNext`.
    bool ShowNext(bool initialDelay, bool stepTrack);
    bool Celebrate(const RewardHistory& entry, bool initialDelay);
    bool CelebrateCurrency(const RewardHistory& entry, const std::shared_ptr<ResourceModel>& resource,
                           bool initialDelay);
    bool CelebrateResearcher(const RewardHistory& entry, bool initialDelay);
    bool CelebrateCapsule(const RewardHistory& entry, bool initialDelay);

    void OnCapsuleOpened(bool skipped);
    void ShowCapsuleSummary();
    void EndCapsule();
    bool IsCapsuleContentNext() const;
    Tovrik::Handle<RewardCardView> CardFor(const RewardHistory& entry,
                                           GachaRewardView::CapsuleRewardType kind, Rarity rarity);
    Callback<void()> NextStepAfter(const RewardHistory& entry);

    Lazy<INavigationService> navigationService;
    Lazy<IconService> iconService;
    Lazy<AudioController> audio;
    Lazy<ICommandHandler<ShowRewardTrackCommand>> rewardTrackHandler;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balance;

    std::deque<CelebrateRewardHistoryCommand> queuedCelebrations;
    CelebrateRewardHistoryCommand current;
    bool showingRewards = false;
    bool playingMusic = false;
    Tovrik::Handle<RewardDetailsView> detailsView;
    Tovrik::Handle<OpenGachaModal> capsuleModal;
    /// Every entry outside a capsule is shown on this one card.
    Tovrik::Handle<RewardCardView> cachedCardView;
    std::vector<GachaRewardView::ViewData> summaryEntries;
    std::shared_ptr<RewardTrackViewModel> rewardTrack;
    Lifetime lifetime;
};

} // namespace Tovrik
