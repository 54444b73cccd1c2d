/*
 * Shows the active missions as cards in fixed slots and decides which panel is visible around
 * them. Start creates the cards once; after that DealCards moves them between availableViews and
 * wiredViewMap as missions come and go, and Deal records each mission's place in the game's flags
 * so that it can be restored. ShowPanels works separately from the mission list, the rank and the
 * claimed count. The small presenter at the end shows or hides a tip on request from the message
 * broker.
 */
#include "progression/views/ActiveMissionsGalleryPresenter.h"

#include "guidance/hints/HintControllers.h"
#include "model/Translate.h"
#include "model/guidance/GuidanceEvents.h"
#include "model/progression/Flags.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "progression/missions/ActiveMissionService.h"
#include "progression/views/MissionView.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

namespace Tovrik {

void ActiveMissionsGalleryPresenter::Start()
{
    // Makes one card per slot up front, so `slots` needs at least MAX_MISSION_COUNT entries. A
    // card never changes its slot, which is what lets PlaceOf identify it by its parent.
    for (int slot = MAX_MISSION_COUNT - 1; slot >= 0; --slot) {
        availableViews.push_back(template_MissionView->Instantiate<MissionView>(slots[slot]));
        availableViews.back()->Release();
    }
    const auto& missions = activeMissionService->ActiveMissions;
    for (const auto& mission : missions)
        mission->IsNewMission = false;
    DealCards();
    ShowPanels();

    // Runs on every single change without a delay. That is harmless because DealCards leaves
    // missions that already have a card untouched.
    WhenAny(missions.ObserveAdd(), missions.ObserveRemove(), missions.ObserveReset())
        .Subscribe([this] { DealCards(); })
        .AddTo(Lifetime());
    // The slots are empty for a moment between a claim and the refill, which must not show.
    WhenAny(missions.ObserveCountChanged().DebounceFrame(1), gameModel->Rank.Changes().DebounceFrame(1),
            gameModel->Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)->Changes().DebounceFrame(1),
            FlagChanges(*gameModel, SHOW_MISSIONS_FLAG))
        .Subscribe([this] { ShowPanels(); })
        .AddTo(Lifetime());
}

namespace {

std::string PlaceFlag(const MissionModel& mission)
{
    return ActiveMissionsGalleryPresenter::CARD_PLACE_FLAG_PREFIX + mission.Id;
}

} // namespace

void ActiveMissionsGalleryPresenter::DealCards()
{
    const auto& missions = activeMissionService->ActiveMissions;
    // The predicate does the clean-up as well: the card of a departed mission returns to the pool
    // and its place flag goes, so the flags do not pile up. This has to come first, or the new
    // missions would find no free card.
    std::erase_if(wiredViewMap, [&](const auto& wired) {
        if (missions.Contains(wired.first))
            return false;
        wired.second->Release();
        availableViews.push_back(wired.second);
        gameModel->Flags.Remove(PlaceFlag(*wired.first));
        return true;
    });
    // The leftmost free card is dealt first.
    std::ranges::sort(availableViews, std::greater(),
                      [this](const Handle<MissionView>& card) { return PlaceOf(*card); });

    // A start offers the missions of the save in the order of the balance: each goes back to the place
    // that it had, and only then do new ones take what is left.
    for (const auto& mission : missions) {
        // Flags hold the place plus one, which keeps 0 free for \"no place\": slot 2 is stored as
        // 3, and 0 becomes -1, which matches no card in a slot. If the remembered card is taken,
        // the mission waits for the second loop.
        const int place = gameModel->Flags.ValueOr(PlaceFlag(*mission)) - 1;
        const auto card = std::ranges::find_if(
            availableViews, [&](const Handle<MissionView>& view) { return PlaceOf(*view) == place; });
        if (!wiredViewMap.contains(mission) && card != availableViews.end())
            Deal(mission, card);
    }
    for (const auto& mission : missions) {
        // The sort put the lowest place last, so the end of the vector is the leftmost free card.
        // Missions beyond the number of cards stay without one until a later call.
        if (!availableViews.empty() && !wiredViewMap.contains(mission))
            Deal(mission, std::prev(availableViews.end()));
    }
}

void ActiveMissionsGalleryPresenter::Deal(const std::shared_ptr<MissionModel>& mission,
                                          std::vector<Handle<MissionView>>::iterator card)
{
    // Copies the handle before the erase, which invalidates `card`.
    const Handle<MissionView> view = wiredViewMap[mission] = *card;
    availableViews.erase(card);
    gameModel->Flags.Set(PlaceFlag(*mission), static_cast<std::uint8_t>(PlaceOf(*view) + 1));
    view->SetActive(true);
    view->WireData(mission);
    rankUpAndMissionsHintController->AddMission(mission, view->Object());
}

int ActiveMissionsGalleryPresenter::PlaceOf(const MissionView& card) const
{
    const Handle<SceneObject> slot = card.Object().Parent();
    for (int place = 0; place < static_cast<int>(slots.size()); ++place)
        if (slots[static_cast<std::size_t>(place)] == slot)
            return place;
    return -1;
}

void ActiveMissionsGalleryPresenter::ShowPanels()
{
    // The flag folds away the mission cards alone; the other two panels ignore it. Those two
    // exclude each other, since careerIsOver requires the maximum rank. All three can be hidden,
    // for instance when the flag is off while missions remain.
    const bool unrolled = gameModel->Flags.ValueOr(SHOW_MISSIONS_FLAG) == 1;
    const bool isEmpty = activeMissionService->ActiveMissions.IsEmpty();
    const bool careerIsOver = HasClaimedMaxMissionsForFinalRank();
    go_Missions->SetActive(unrolled && !isEmpty && !careerIsOver);
    go_NoMoreMissions->SetActive(isEmpty && !activeMissionService->IsMaxRankReached());
    go_MaxRank->SetActive(careerIsOver);
}

bool ActiveMissionsGalleryPresenter::HasClaimedMaxMissionsForFinalRank() const
{
    if (!activeMissionService->IsMaxRankReached())
        return false;
    // Event games are over when no mission is incomplete. Evergreen games compare the claimed
    // count with the rank's maximum instead, converting the statistic from double to int first so
    // that whole numbers are compared.
    if (gameModel->BalanceType != BalanceType::Evergreen)
        return activeMissionService->GetIncompleteMissionCount() == 0;
    return activeMissionService->GetMaxMissionsForRank(gameModel->Rank.Value()->Rank) ==
           Saturate<int>(gameModel->Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)->Value());
}

void MissionBarTipPresenter::OnCreated()
{
    const auto show = [this](const SetMissionBarTipMsg& tip) {
        SetContainerActive(tip.SetActive);
        // A message that hides the tip leaves the old text in place, so its token is not
        // translated or needed.
        if (tip.SetActive)
            SetText(tip.MessageToken);
    };
    MessageBroker::Default()->Receive<SetMissionBarTipMsg>().Subscribe(show).AddTo(Lifetime());
}

void MissionBarTipPresenter::SetText(const std::string& token)
{
    txt_Message->SetText(Translate(token));
}

} // namespace Tovrik
