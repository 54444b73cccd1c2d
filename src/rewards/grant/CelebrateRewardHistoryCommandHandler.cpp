/*
 * Plays the commands queued by Handle one at a time, each worked off as `current`. CelebrateNext
 * is the hub: it lets ShowNext pop entries until one raises a screen, and that screen's callback
 * comes back to CelebrateNext. When no screen comes up, FinishCommand reports the command, and
 * ProcessQueue takes the next one or closes the run through EndRun. The details view, the cached
 * card and the music are shared by a whole run, while the capsule modal, its summary entries and
 * the reward track belong to the command being played.
 */
#include "rewards/grant/CelebrateRewardHistoryCommandHandler.h"

#include "core/logging/QelLogger.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/rewards/ResearcherModel.h"
#include "rewards/capsules/views/OpenGachaModal.h"
#include "rewards/grant/RewardTrackViewModel.h"
#include "rewards/grant/views/RewardDetailsView.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "runtime/Rounding.h"
#include "ui/audio/AudioController.h"
#include "ui/theme/IconService.h"

#include <algorithm>

namespace Tovrik {
namespace {

using Handler = CelebrateRewardHistoryCommandHandler;
using CapsuleRewardType = GachaRewardView::CapsuleRewardType;

QelLogger& Logger()
{
    return QelLogger::GetLogger<Handler>();
}

bool Allows(const CelebrateRewardHistoryCommand& cmd, RewardType type)
{
    return cmd.CelebrationWhiteList.empty() || std::ranges::count(cmd.CelebrationWhiteList, type) > 0;
}

// A capsule's contents also pass when capsules are listed: with a white list of just Gacha, a
// Researcher entry passes if it came out of a capsule and is dropped otherwise.
bool Allows(const CelebrateRewardHistoryCommand& cmd, const RewardHistory& entry)
{
    return Allows(cmd, entry.RewardModel.Reward) || (entry.IsSubReward && Allows(cmd, RewardType::Gacha));
}

bool HasCapsule(const CelebrateRewardHistoryCommand& cmd)
{
    return std::ranges::any_of(cmd.History, [](const RewardHistory& entry) {
        return entry.RewardModel.Reward == RewardType::Gacha;
    });
}

void ReportComplete(const CelebrateRewardHistoryCommand& cmd)
{
    // Guarded, so that a handler that throws does not keep FinishCommand from going on to the next
    // command.
    if (cmd.CelebrationCompleteHandler)
        Guarded(cmd.CelebrationCompleteHandler);
}

} // namespace

Handler::CelebrateRewardHistoryCommandHandler(
    Lazy<INavigationService> navigationService, Lazy<IconService> iconService, Lazy<AudioController> audio,
    Lazy<ICommandHandler<ShowRewardTrackCommand>> rewardTrackHandler, std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<BalanceModel> balance)
    : navigationService(std::move(navigationService)), iconService(std::move(iconService)),
      audio(std::move(audio)), rewardTrackHandler(std::move(rewardTrackHandler)),
      gameModel(std::move(gameModel)), balance(std::move(balance))
{}

void Handler::Dispose()
{
    // The lifetime ends first, so a ProcessQueue reached afterwards returns before it touches the
    // views or the emptied queue.
    lifetime.Dispose();
    queuedCelebrations.clear();
}

void Handler::Handle(const CelebrateRewardHistoryCommand& cmd)
{
    const auto isListed = [&](const RewardHistory& entry) { return Allows(cmd, entry.RewardModel.Reward); };
    // A command whose white list matches none of its entries reports at once, ahead of the
    // commands already waiting.
    if (!cmd.CelebrationWhiteList.empty() && std::ranges::none_of(cmd.History, isListed))
        return ReportComplete(cmd);

    queuedCelebrations.push_back(cmd);
    if (!showingRewards)
        ProcessQueue();
}

void Handler::ProcessQueue()
{
    // A completion handler may have restarted the game.
    if (lifetime.IsDisposed())
        return;
    if (const auto finishedTrack = std::exchange(rewardTrack, nullptr))
        finishedTrack->Close();
    if (queuedCelebrations.empty())
        return EndRun();

    showingRewards = true;
    // Asked before the front command is popped, so a capsule in this command or in one still
    // waiting starts the music now.
    const bool wantsMusic = std::ranges::any_of(queuedCelebrations, HasCapsule);
    current = std::move(queuedCelebrations.front());
    queuedCelebrations.pop_front();
    if (!OpenDetailsView()) {
        Logger().Warning("RewardDetailsView is null for some reason, not showing celebration.");
        return FinishCommand();
    }
    // The old value of the flag limits the push to one a run, which the one pop in EndRun matches.
    if (wantsMusic && !std::exchange(playingMusic, true))
        audio->PushRewardMusic();

    if (!current.ShowRewardTrackCommand)
        return CelebrateNext(current.InitialAnimationDelay, false);
    // Copied so that OnComplete can be replaced. The first entry waits until the handler hands
    // over the track.
    ShowRewardTrackCommand showTrack = *current.ShowRewardTrackCommand;
    showTrack.OnComplete = lifetime.Guard([this](std::shared_ptr<RewardTrackViewModel> track) {
        rewardTrack = std::move(track);
        CelebrateNext(current.InitialAnimationDelay, false);
    });
    rewardTrackHandler->Handle(showTrack);
}

bool Handler::OpenDetailsView()
{
    // Made once a run and kept inactive until a card needs it. A refusal and an exception both
    // leave the handle empty, and the next command tries again.
    if (!detailsView) {
        Guarded([this] { detailsView = navigationService->CreateModal<RewardDetailsView>().OrNone(); });
        if (detailsView)
            detailsView->SetActive(false);
    }
    return static_cast<bool>(detailsView);
}

void Handler::FinishCommand()
{
    // `current` is emptied before the handler runs, while the temporary keeps the command alive
    // for the call. A handler that calls Handle only adds to the queue, since showingRewards is
    // still true, and ProcessQueue then plays the new command in the same run.
    ReportComplete(std::exchange(current, {}));
    ProcessQueue();
}

void Handler::EndRun()
{
    // Cleared first, and each handle below is emptied before its object is closed, so a run that
    // starts inside CloseModal makes its own views and keeps them.
    showingRewards = false;
    if (std::exchange(playingMusic, false))
        audio->PopMusic();
    if (const auto card = std::exchange(cachedCardView, {}))
        card->Object().Destroy();
    // Last, because whoever waits for the screen to clear may start the next run.
    if (const auto details = std::exchange(detailsView, {}))
        details->CloseModal();
}

void Handler::CelebrateNext(bool initialDelay, bool stepTrack)
{
    // Stays false if ShowNext throws, so a broken entry ends its command instead of leaving the
    // queue to wait for a callback that never comes.
    bool showing = false;
    Guarded([&] { showing = ShowNext(initialDelay, stepTrack); });
    if (showing)
        return;
    // An exception can leave the capsule open, and contents shown without their capsule leave
    // cards in summaryEntries.
    EndCapsule();
    FinishCommand();
}

bool Handler::ShowNext(bool initialDelay, bool stepTrack)
{
    // Goes round again for entries that raise no screen, such as those not allowed or the contents
    // of a skipped capsule. For the history Gacha, two contents, Researcher, successive calls show
    // the opening, the two cards, the summary and at last the Researcher card.
    while (true) {
        if (std::exchange(stepTrack, false) && rewardTrack)
            rewardTrack->ShowNext();

        // The next entry is no content, or there is none, so the open capsule is finished. Without
        // summary entries the track steps past it here rather than from the summary's callback.
        if (capsuleModal && !IsCapsuleContentNext()) {
            if (!summaryEntries.empty()) {
                ShowCapsuleSummary();
                return true;
            }
            EndCapsule();
            stepTrack = true;
            continue;
        }
        if (current.History.empty())
            return false;

        // Taken out before it is shown, because CelebrateCapsule and OnCapsuleOpened expect the
        // contents at the front of the history.
        const RewardHistory entry = std::move(current.History.front());
        current.History.pop_front();
        if (!Allows(current, entry))
            continue;
        if (Celebrate(entry, initialDelay))
            return true;
        // A capsule that could not be shown still uses up its step of the track. Skipped contents
        // do not step, as their capsule does so once it ends.
        stepTrack = entry.RewardModel.Reward == RewardType::Gacha;
    }
}

bool Handler::Celebrate(const RewardHistory& entry, bool initialDelay)
{
    const RewardModel& reward = entry.RewardModel;
    switch (reward.Reward) {
    case RewardType::Resources:
        return CelebrateCurrency(entry, Resources::Get(reward.RewardId), initialDelay);
    case RewardType::VirtualCurrency:
        return CelebrateCurrency(entry, Resources::GetByCurrency(reward.RewardId), initialDelay);
    case RewardType::Researcher: return CelebrateResearcher(entry, initialDelay);
    case RewardType::Gacha: return CelebrateCapsule(entry, initialDelay);
    // GrantRewardCommandHandler also records experiments and generator output; those entries end
    // up here and are passed over.
    default: Logger().Warning("Ignoring unsupported reward celebration."); return false;
    }
}

bool Handler::CelebrateCurrency(const RewardHistory& entry, const std::shared_ptr<ResourceModel>& resource,
                                bool initialDelay)
{
    CapsuleRewardType kind = CapsuleRewardType::Default;
    if (resource->Id == balance->MiscBalance.SoftCurrencyId)
        kind = CapsuleRewardType::Science;
    else if (entry.RewardModel.Reward == RewardType::VirtualCurrency ||
             resource == Resources::GetByCurrency("GO"))
        kind = CapsuleRewardType::Gold;

    const auto card = CardFor(entry, kind, Rarity::None);
    const auto icon = iconService->GetIcon(resource->Id);
    // CardFor has already put the card into the summary, so a skipped entry only needs it filled.
    // False lets ShowNext go straight on.
    if (entry.SkipReward) {
        card->ShowCurrencyForRewardDetailsView(icon, resource->Id, resource->CurrencyCode == "TH",
                                               entry.AppliedRewardQty);
        return false;
    }
    detailsView->SetActive(true);
    detailsView->ShowCurrencyDetails(resource->Id, resource->Plural, icon, entry.PreRewardTotal,
                                     entry.PreRewardTotal + entry.AppliedRewardQty, card, initialDelay,
                                     NextStepAfter(entry));
    return true;
}

bool Handler::CelebrateResearcher(const RewardHistory& entry, bool initialDelay)
{
    const auto researcher = gameModel->ResearcherCollection->Get(entry.RewardModel.RewardId);
    const int before = RoundToInt(entry.PreRewardTotal);
    // With 3 cards before, 6 requested and 2 applied, the new total is 5, and the other 4 cards
    // show up as soft currency compensation.
    const int after = SaturatingAdd(before, RoundToInt(entry.AppliedRewardQty));
    const int requested = RoundToInt(entry.RewardModel.Value);

    const auto card = CardFor(entry, CapsuleRewardType::Researcher, researcher->Rarity);
    if (entry.SkipReward) {
        card->ShowResearcherForRewardDetailsView(researcher, before, requested, after);
        return false;
    }
    detailsView->SetActive(true);
    // Takes the new total before the requested count, the reverse of
    // ShowResearcherForRewardDetailsView. Both are ints, so a swap would compile.
    detailsView->ShowResearcherDetails(researcher, before, after, requested, card, initialDelay,
                                       NextStepAfter(entry), entry.PreCompensationSoftCurrency,
                                       entry.SoftCurrencyCompensation,
                                       iconService->GetIcon(balance->MiscBalance.SoftCurrencyId));
    return true;
}

bool Handler::CelebrateCapsule(const RewardHistory& entry, bool initialDelay)
{
    detailsView->SetActive(false);
    capsuleModal = navigationService->CreateModal<OpenGachaModal>().OrNone();
    if (!capsuleModal) {
        Logger().Warning("The capsule modal was refused, not showing the opening.");
        // The contents go with their capsule, or they would follow as loose cards without an
        // opening.
        while (IsCapsuleContentNext())
            current.History.pop_front();
        return false;
    }

    const std::string posingAs = entry.RewardIdOverride.value_or("");
    capsuleModal->PlayCapsuleAnimation(posingAs.empty() ? entry.RewardModel.RewardId : posingAs,
                                       lifetime.Guard([this](bool skipped) { OnCapsuleOpened(skipped); }),
                                       initialDelay, current.ShowRewardTrackCommand.has_value());
    return true;
}

void Handler::OnCapsuleOpened(bool skipped)
{
    // Marks the contents of this capsule, up to the first entry from outside it. After a skip,
    // ShowNext fills all their cards in one go and comes to the summary.
    for (auto entry = current.History.begin(); entry != current.History.end() && entry->IsSubReward; ++entry)
        entry->SkipReward = skipped;
    CelebrateNext(false, false);
}

void Handler::ShowCapsuleSummary()
{
    detailsView->SetActive(false);
    if (rewardTrack)
        rewardTrack->SetVisible(false);
    capsuleModal->ShowSummary(summaryEntries, lifetime.Guard([this] {
        // Must come first: with the modal still set, ShowNext would put up the summary again.
        EndCapsule();
        CelebrateNext(false, true);
    }));
}

void Handler::EndCapsule()
{
    for (const GachaRewardView::ViewData& entry : std::exchange(summaryEntries, {}))
        if (entry.RewardCardView)
            entry.RewardCardView->Object().Destroy();
    if (const auto modal = std::exchange(capsuleModal, {})) {
        modal->CloseModal();
        if (rewardTrack)
            rewardTrack->SetVisible(true);
    }
}

bool Handler::IsCapsuleContentNext() const
{
    return !current.History.empty() && current.History.front().IsSubReward;
}

Tovrik::Handle<RewardCardView> Handler::CardFor(const RewardHistory& entry, CapsuleRewardType kind,
                                                Rarity rarity)
{
    // Contents need a card each, since the summary gets them all together. Kind and rarity are
    // used for those alone.
    if (!entry.IsSubReward && cachedCardView)
        return cachedCardView;

    auto card = RewardCardView::CreateInstance({});
    card->SetActive(false);
    if (entry.IsSubReward) {
        summaryEntries.push_back({card, entry.PreRewardTotal + entry.AppliedRewardQty, kind, rarity});
    } else {
        card->Object().SetName("Cached Reward Card View");
        cachedCardView = card;
    }
    return card;
}

Callback<void()> Handler::NextStepAfter(const RewardHistory& entry)
{
    // Contents leave the track alone, because their capsule is a single step of it, taken after
    // the summary.
    return lifetime.Guard([this, stepTrack = !entry.IsSubReward] { CelebrateNext(false, stepTrack); });
}

} // namespace Tovrik
