/*
 * Turns the special operations part of a save back into model state, finding tasks and rewards in
 * the balance by their saved ids. Ordinary operations and the chain's own are rebuilt by the same
 * function, which gives null when either id is unknown. No condition monitor is started here; for
 * the chain, LteProgressSpecOpsService does that later.
 */
#include "events/specops/SetupGameModelSpecOpsDataCommand.h"

#include "data/save/SaveTables.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/SpecOpsCommands.h"
#include "runtime/Rounding.h"

#include <cmath>
#include <limits>

namespace Tovrik {
namespace {

/// A save holds the threshold times a 32-bit fraction, which turns 7 of 10 into 6.9999999. Left so, the
/// operation would read 10/10 after three more and still ask for another.
double WithoutRoundingError(double amount)
{
    // The tolerance grows with the number: 6.9999999 is 0.0000001 from 7, within about 0.0000008,
    // and becomes 7, while 6.5 stays. Near zero the tolerance is zero, so a tiny amount is kept.
    const double whole = std::round(amount);
    return std::abs(whole - amount) <= whole * std::numeric_limits<float>::epsilon() ? whole : amount;
}

SpecOpsModelPtr GetSpecOpsModel(const Saves::SpecOpsSaveData& saved, const BalanceModel& balance)
{
    const auto task = balance.SpecOpsData->TryGetValue(saved.id());
    const auto reward = balance.SpecOpsRewardSizeConfig->TryGetValue(saved.reward_id());
    if (!task || !reward)
        return nullptr;
    return std::make_shared<SpecOpsModel>(*task, *reward, WithoutRoundingError(saved.condition_progress()),
                                          false);
}

// Adds to the list without emptying it, so it expects a model that has no operations yet.
void AddActiveSpecOpsToGameModel(const SetupGameModelSpecOpsDataCommand& cmd)
{
    for (const auto* saved : Saves::Each(cmd.SaveGameModel->spec_ops())) {
        if (auto operation = GetSpecOpsModel(*saved, *cmd.BalanceModel))
            cmd.GameModel->ActiveSpecOps.Add(std::move(operation));
    }
}

void AddSpecOpsTypeWeightsToGameModel(const SetupGameModelSpecOpsDataCommand& cmd)
{
    SpecOpsTypeWeights& weights = cmd.GameModel->SpecOpsTypeSelectionWeights;
    for (const auto* saved : Saves::Each(cmd.SaveGameModel->spec_ops_type_weights()))
        weights.Set(static_cast<SpecOpsType>(saved->id()), Saturate<int>(saved->weight()));
    // Runs after the saved weights so that they win; a type the save does not know gets its
    // starting weight.
    for (const auto& row : *cmd.BalanceModel->SpecOpsTypeSelection) {
        if (!weights.ContainsKey(row->SpecOpsType))
            weights.Add(row->SpecOpsType, row->WeightStart);
    }
}

void WireSpecOpsLteProgressModel(const SetupGameModelSpecOpsDataCommand& cmd)
{
    const auto* saved = cmd.SaveGameModel->spec_ops_current_lte_progress();
    if (!saved)
        return;
    SpecOpsLteProgressModel& chain = *cmd.GameModel->SpecOpsLteProgressModel;
    chain.LteId = Saves::Text(saved->lte_id());
    chain.Index = saved->index();
    // If the lookup gives null, the id and index still stand, so the service can build the
    // operation at that index anew.
    if (saved->data())
        chain.SpecOpsModel.Set(GetSpecOpsModel(*saved->data(), *cmd.BalanceModel));
}

} // namespace

void SetupGameModelSpecOpsDataCommandHandler::Handle(const SetupGameModelSpecOpsDataCommand& cmd)
{
    AddActiveSpecOpsToGameModel(cmd);
    AddSpecOpsTypeWeightsToGameModel(cmd);
    WireSpecOpsLteProgressModel(cmd);
    // A save without a reward track starts with no wait.
    if (cmd.SaveGameModel->spec_ops_reward_track_save_data())
        cmd.GameModel->SpecOpsUnlockTimeRemaining.Set(cmd.SaveGameModel->spec_ops_unlock_time_remaining());
}

} // namespace Tovrik
