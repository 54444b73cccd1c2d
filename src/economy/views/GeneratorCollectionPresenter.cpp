/*
 * Shows the active industry's generators as pooled rows and remembers how far each industry's list
 * was scrolled. A change of industry saves the old position, rebuilds the rows and the idle hint,
 * shows or hides the unlock view, and restores the new position. The positions live in the game
 * model, keyed by industry id.
 */
#include "economy/views/GeneratorCollectionPresenter.h"

#include "economy/views/GeneratorView.h"
#include "economy/views/UnlockIndustryView.h"
#include "guidance/hints/HintControllers.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/ProgressionEvents.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"

#include <ranges>

namespace Tovrik {
namespace {

// A null generator unwires the row and gives it back its neutral name.
void WireRow(GeneratorView& row, const std::shared_ptr<GeneratorModel>& generator)
{
    row.Object().SetName(generator ? generator->Id : "GeneratorRow");
    row.WireData(generator);
    row.Require<GeneratorObjectiveView>()->WireData(generator);
}

} // namespace

void GeneratorCollectionPresenter::Start()
{
    // The callback unwires and hides a row, so that one in the pool holds on to no generator.
    standardGeneratorViewPool.emplace(*rowTemplate, nullptr, [](Handle<GeneratorView> row) {
        WireRow(*row, nullptr);
        row->SetActive(false);
    });
    standardGeneratorViewPool->SetParent(trn_StandardContainer);

    childScrollRect->DragEnded().Subscribe([this] { OnEndDrag(); }).AddTo(Lifetime());
    gameModel->ActiveIndustry
        .Subscribe([this](const std::shared_ptr<IndustryModel>& industry) { OnIndustryChanged(industry); })
        .AddTo(Lifetime());
    if (gameModel->BalanceType == BalanceType::Evergreen)
        MessageBroker::Default()
            ->Receive<PrestigeEvent>()
            .Subscribe([this] { ResetPositions(); })
            .AddTo(Lifetime());
}

void GeneratorCollectionPresenter::OnIndustryChanged(const std::shared_ptr<IndustryModel>& industry)
{
    // Without a usable industry the current rows and position stay as they are.
    if (!industry || industry->Id.empty())
        return;
    // Has to run before `activeIndustry` changes, or the old list's position would be stored under
    // the new industry. On the first call the id is still empty and nothing is saved.
    SavePosition();
    activeIndustry = industry->Id;

    // Released from the last, so that the pool hands them out again in the same order.
    for (const Handle<GeneratorView>& row : rows | std::views::reverse)
        standardGeneratorViewPool->Release(row);
    rows.clear();
    idleHint->Stop();
    for (const std::shared_ptr<GeneratorModel>& generator : industry->Generators) {
        WireRow(*rows.emplace_back(standardGeneratorViewPool->Get()), generator);
        idleHint->AddGenerator(generator, rows.back());
    }
    idleHint->Start(img_IdleHintArrow);

    // Hidden and locked industries both get the closed doors.
    if (industry->UnlockedState.Value() == UnlockState::Unlocked)
        unlockIndustryView->Hide();
    else
        unlockIndustryView->ShowClosedDoors(industry);

    // The scroll position is a fraction of the content's height, so the layout has to reflect the
    // new rows before it is restored.
    trn_StandardContainer->RebuildLayout();
    const float* position = gameModel->IndustryScrollPositions.Find(activeIndustry);
    // Stops any leftover momentum from carrying the list away from the restored position.
    childScrollRect->StopMovement();
    childScrollRect->SetVerticalNormalizedPosition(position ? *position : 1);
}

void GeneratorCollectionPresenter::OnEndDrag()
{
    const auto settled = [list = Handle<ScrollView>(childScrollRect)] {
        // A list that no longer exists ends the wait.
        return !list || list->Velocity().Y <= SCROLL_VELOCITY_TOLERANCE;
    };
    pendingSave = Scheduler::WaitUntil(settled).Subscribe(Lifetime().Guard([this] { SavePosition(); }));
}

void GeneratorCollectionPresenter::SavePosition()
{
    if (!activeIndustry.empty())
        gameModel->IndustryScrollPositions[activeIndustry] =
            std::clamp(childScrollRect->VerticalNormalizedPosition(), 0.0f, 1.0f);
}

void GeneratorCollectionPresenter::ResetPositions()
{
    // Moves the list in view at once; the other industries fall back to 1 when next opened, as
    // their entries are gone.
    childScrollRect->SetVerticalNormalizedPosition(1);
    gameModel->IndustryScrollPositions.Clear();
}

} // namespace Tovrik
