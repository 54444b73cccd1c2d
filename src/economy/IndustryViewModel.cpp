/*
 * Writes the player's industry choices to the shared game model: which one is in view, and the
 * purchase that unlocks one, announced once the model is up to date.
 */
#include "economy/IndustryViewModel.h"

#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

void IndustryViewModel::OnIndustryChanged()
{
    gameModel->ActiveIndustry.Set(industryModel);
}

void UnlockIndustryViewModel::OnUnlockIndustry()
{
    // This copy keeps the bought industry fixed even if a state change below leads to `Wire` with
    // another.
    const std::shared_ptr<IndustryModel> bought = industry;
    ResourceOnHandQuantity& firstGenerator =
        *gameModel->Resources->At(bought->Generators.At(0)->ResourceType);
    gameModel->Resources->ById(bought->UnlockCostResourceId)->Subtract(bought->UnlockCostResourceQty);
    bought->UnlockedState.Set(UnlockState::Unlocked);
    firstGenerator.Set(1);
    MessageBroker::Default()->Publish(IndustryUnlockedEvent{bought});
}

} // namespace Tovrik
