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
    for (int slot = MAX_MISSION_COUNT - 1; slot >= 0; --slot) {
        availableViews.push_back(template_MissionView->Instantiate<MissionView>(slots[slot]));
        availableViews.back()->Release();
    }
    const auto& missions = activeMissionService->ActiveMissions;
    for (const auto& mission : missions)
        mission->IsNewMission = false;
    DealCards();
    ShowPanels();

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

void ActiveMissionsGalleryPresenter::DealCards()
{
    const auto& missions = activeMissionService->ActiveMissions;
    std::erase_if(wiredViewMap, [&](const auto& wired) {
        if (missions.Contains(wired.first))
            return false;
        wired.second->Release();
        availableViews.push_back(wired.second);
        return true;
    });
    // The leftmost free card is dealt first.
    std::ranges::sort(availableViews, std::greater(), [](const Handle<MissionView>& card) {
        return card->Object().Parent()->SiblingIndex();
    });

    for (const auto& mission : missions) {
        if (availableViews.empty() || wiredViewMap.contains(mission))
            continue;
        const Handle<MissionView> card = wiredViewMap[mission] = availableViews.back();
        availableViews.pop_back();
        card->SetActive(true);
        card->WireData(mission);
        rankUpAndMissionsHintController->AddMission(mission, card->Object());
    }
}

void ActiveMissionsGalleryPresenter::ShowPanels()
{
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
    if (gameModel->BalanceType != BalanceType::Evergreen)
        return activeMissionService->GetIncompleteMissionCount() == 0;
    return activeMissionService->GetMaxMissionsForRank(gameModel->Rank.Value()->Rank) ==
           Saturate<int>(gameModel->Stats->At(StatisticNames::RANK_MISSIONS_CLAIMED)->Value());
}

void MissionBarTipPresenter::OnCreated()
{
    const auto show = [this](const SetMissionBarTipMsg& tip) {
        SetContainerActive(tip.SetActive);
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
