#include "guidance/hints/HintControllers.h"

#include "economy/views/GeneratorView.h"
#include "model/economy/GeneratorModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

constexpr Vector2 UP{0, 1};
constexpr Vector2 DOWN{0, -1};
constexpr Vector2 LEFT{-1, 0};
constexpr Vector2 RIGHT{1, 0};
/// Turns the generators' arrow, which is drawn pointing down, to the left.
constexpr float LEFT_ARROW_ROTATION = -90;
/// Turns the rank bar's arrow, which is drawn pointing up, to the right: it comes at the rank-up button from
/// the side, since the tip under the bar says in words what the arrow means.
constexpr float RIGHT_ARROW_ROTATION = -90;
/// Turns the rank bar's arrow round to point down: it comes at a finished mission's Claim button from above,
/// over the mission's own name, since below the cards the raised industry panel shows its totals.
constexpr float DOWN_ARROW_ROTATION = 180;

/// Where an arrow that flies along `direction` meets the object, so that it covers none of it.
Vector2 NearEdge(const SceneObject& object, Vector2 direction)
{
    const Rect box = object.WorldRect();
    return box.Center() - direction * box.Size() / 2;
}

/// Where the arrow meets a buy button from above: a quarter of the way along, since the yield that the
/// player wants to read is written over the middle of the button.
Vector2 AboveBuyButton(const SceneObject& button)
{
    const Rect box = button.WorldRect();
    return {box.Left() + box.Width / 4, box.Top()};
}

} // namespace

GeneratorIdleHintController::GeneratorIdleHintController(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<INavigationService> navigationService,
    std::shared_ptr<HintControllersService> service)
    : HintControllerBase(std::move(gameModel), std::move(navigationService), std::move(service))
{}

void GeneratorIdleHintController::AddGenerator(const std::shared_ptr<GeneratorModel>& generator,
                                               const Handle<GeneratorView>& row)
{
    if (!CanExecute())
        return;
    ButtonRxExtensions::MouseDownRepeated(row->BuyButton(), BUY_REPEAT_INTERVAL, BUY_REPEAT_INTERVAL)
        .Merge(row->RunButton()->Clicked())
        .Subscribe([this] { ResetTimeout(); })
        .AddTo(disposables);
    const auto id = std::ranges::find(GENERATOR_PRIORITY_IDS, generator->Id);
    if (id != GENERATOR_PRIORITY_IDS.end())
        genModelViewPairsByPriority[id - GENERATOR_PRIORITY_IDS.begin()] = {generator, row};
}

void GeneratorIdleHintController::StopAndClear()
{
    genModelViewPairsByPriority = {};
    disposables.Clear();
}

void GeneratorIdleHintController::PrepareToStart()
{
    for (const GenModelViewPair& pair : genModelViewPairsByPriority)
        if (pair.Model)
            pair.Model->Unlocked.Subscribe([this] { ResetTimeout(); }).AddTo(disposables);
}

std::optional<HintControllerBase::Hint> GeneratorIdleHintController::TryShowHint()
{
    for (const auto& [generator, row] : genModelViewPairsByPriority) {
        if (!row || !HasFlag(generator->Unlocked.Value(), UnlockState::Unlocked))
            continue;
        if (generator->QtyToPurchase.Value() > 0)
            return Hint{DOWN, AboveBuyButton(row->BuyButton()->Object())};
        if (generator->CurrentState.Value() == GeneratorState::Idle)
            return Hint{LEFT, NearEdge(row->RunButton()->Object(), LEFT), LEFT_ARROW_ROTATION};
    }
    return std::nullopt;
}

RankUpAndMissionsHintController::RankUpAndMissionsHintController(
    std::shared_ptr<GameModel> gameModel, std::shared_ptr<INavigationService> navigationService,
    std::shared_ptr<HintControllersService> service)
    : HintControllerBase(std::move(gameModel), std::move(navigationService), std::move(service))
{}

void RankUpAndMissionsHintController::AddMission(std::shared_ptr<MissionModel> mission,
                                                 Handle<SceneObject> card)
{
    // Cards are pooled, and each shows one mission.
    std::erase_if(missionModelViewPairs, [&](const MissionModelViewPair& pair) { return pair.View == card; });
    missionModelViewPairs.push_back({std::move(mission), std::move(card)});
    isWaitingForNewMissions = false;
}

void RankUpAndMissionsHintController::SetRankUpButton(Handle<Button> button)
{
    rankUpDisposable.Dispose();
    rankUpButton = std::move(button);
    if (IsStarted())
        WatchRankUpButton();
}

void RankUpAndMissionsHintController::WatchRankUpButton()
{
    if (rankUpButton)
        rankUpDisposable = rankUpButton->Clicked().Subscribe([this] { ResetTimeout(); });
}

void RankUpAndMissionsHintController::StopAndClear()
{
    rankUpDisposable.Dispose();
    disposables.Clear();
}

void RankUpAndMissionsHintController::PrepareToStart()
{
    WatchRankUpButton();
    MessageBroker::Default()
        ->Receive<PrestigeEvent>()
        .Subscribe([this] {
            ResetTimeout();
            missionModelViewPairs.clear();
            isWaitingForNewMissions = true;
        })
        .AddTo(disposables);
    MessageBroker::Default()
        ->Receive<MissionClaimedEvent>()
        .Subscribe([this](const MissionClaimedEvent& event) {
            ResetTimeout();
            std::erase_if(missionModelViewPairs, [&](const MissionModelViewPair& pair) {
                return pair.Model->Id == event.Mission->Id;
            });
        })
        .AddTo(disposables);
}

std::optional<HintControllerBase::Hint> RankUpAndMissionsHintController::TryShowHint()
{
    if (!rankUpButton || isWaitingForNewMissions)
        return std::nullopt;
    if (rankUpButton->Object().IsActive() && rankUpButton->Interactable())
        return Hint{RIGHT, RankUpHintTarget->Position(), RIGHT_ARROW_ROTATION};

    for (auto pair = missionModelViewPairs.rbegin(); pair != missionModelViewPairs.rend(); ++pair) {
        const Handle<SceneObject> card = pair->View;
        if (!card || !card->IsActive() || HasFlag(pair->Model->State, AwardState::Claimed) ||
            pair->Model->Progress->Value() < 1)
            continue;
        missionModelViewPairs.erase(std::next(pair).base());
        const Handle<SceneObject> claim = card->Find("btn_Claim");
        return Hint{DOWN, NearEdge(claim ? *claim : *card, DOWN), DOWN_ARROW_ROTATION};
    }
    return std::nullopt;
}

} // namespace Tovrik
