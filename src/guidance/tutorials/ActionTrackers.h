#pragma once

#include "engine/Injected.h"

namespace Tovrik {

class FTUEController;
class GameModel;
class IConditionService;

/// Reports the free choice that ends a tutorial, as a checkpoint event and once a game. It sits on the screen
/// that offers the choice, and counts only if that opens during the tutorial; closing it is declining.
class ActionTracker : public Component {
protected:
    struct Choice {
        const char* Tutorial;
        const char* Flag;
        const char* Taken;
        const char* Declined;
    };

    explicit ActionTracker(const Choice& choice) : choice(choice) {}

    /// Calls `report` when the player takes the action. It may be called after the tracker has gone.
    virtual void Watch(FTUEController& controller, std::function<void()> report) = 0;

private:
    void Start() override;
    void OnDestroy() override;

    Choice choice;
    Injected<GameModel> gameModel{this};
    bool wasRunningCorrectTutorial = false;
};

/// Whether the player levelled up the card that the collection's tutorial shows.
class MacTuberActionTracker final : public ActionTracker {
public:
    MacTuberActionTracker();

private:
    void Watch(FTUEController& controller, std::function<void()> report) override;

    /// The `UpgradeCondition`: the researchers whose next level counts.
    Setting<std::string> upgradeConditionId{this, "upgradeConditionId", "any"};
    Injected<IConditionService> conditionService{this};
};

/// Whether the player bought the starter offer. A later purchase still counts.
class SpecialOfferActionTracker final : public ActionTracker {
public:
    SpecialOfferActionTracker();

private:
    void Watch(FTUEController& controller, std::function<void()> report) override;
};

} // namespace Tovrik
