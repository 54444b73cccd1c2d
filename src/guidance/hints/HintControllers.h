/*
 * Declares the two idle hints, which supply the base with a priority, a range of ranks, an
 * interval and a choice of target. Rows, missions and the button are handed in from outside, and
 * the base calls TryShowHint when the idle count runs out. The generator hint has the lower
 * priority, so it is paused while the other's arrow is active.
 */
#pragma once

#include "guidance/hints/HintControllerBase.h"

#include <array>

namespace Tovrik {

class Button;
class GeneratorModel;
class GeneratorView;
class SceneObject;
struct MissionModel;

/// Points at the best generator that can be bought or run, at ranks 1 and 2.
class GeneratorIdleHintController final : public HintControllerBase {
public:
    static constexpr int MAX_RANK = 2;
    /// Seconds, times the rank.
    static constexpr int GENERATOR_HINT_INTERVAL = 3;
    static constexpr float BUY_REPEAT_INTERVAL = 0.1f;
    // Best first. A generator not listed here still resets the count when bought or run, but never
    // gets the arrow.
    static constexpr std::array<std::string_view, 3> GENERATOR_PRIORITY_IDS{"freight", "commune", "farmer"};

    GeneratorIdleHintController(std::shared_ptr<GameModel> gameModel,
                                std::shared_ptr<INavigationService> navigationService,
                                std::shared_ptr<HintControllersService> service);

    /// For each row of the industry in view, between `Stop` and `Start`.
    void AddGenerator(const std::shared_ptr<GeneratorModel>& generator, const Handle<GeneratorView>& row);
    unsigned Priority() const override { return 0; }

private:
    struct GenModelViewPair {
        std::shared_ptr<GeneratorModel> Model;
        Handle<GeneratorView> View;
    };

    // Drops the rows as well as the subscriptions, so they must be added again before the next
    // Start.
    void StopAndClear() override;
    bool CanExecuteInternal() const override { return Rank() <= MAX_RANK; }
    void PrepareToStart() override;
    std::optional<Hint> TryShowHint() override;
    // 3 seconds at rank 1, 6 at rank 2.
    int HintInterval() const override { return Rank() * GENERATOR_HINT_INTERVAL; }

    // Slots match GENERATOR_PRIORITY_IDS by index; one whose generator was not added stays empty
    // and is skipped.
    std::array<GenModelViewPair, GENERATOR_PRIORITY_IDS.size()> genModelViewPairsByPriority;
    Lifetime disposables;
};

/// Points at the rank-up button, or else once at each finished mission, at ranks 1 to 4.
class RankUpAndMissionsHintController final : public HintControllerBase {
public:
    static constexpr int MIN_RANK = 1;
    static constexpr int MAX_RANK = 4;
    static constexpr int HINT_INTERVAL = 6;

    RankUpAndMissionsHintController(std::shared_ptr<GameModel> gameModel,
                                    std::shared_ptr<INavigationService> navigationService,
                                    std::shared_ptr<HintControllersService> service);

    void AddMission(std::shared_ptr<MissionModel> mission, Handle<SceneObject> card);
    void SetRankUpButton(Handle<Button> button);
    unsigned Priority() const override { return 1; }

    // Must be set before the rank-up button can be pressed, as its position is then read without a
    // check.
    Handle<SceneObject> RankUpHintTarget;

private:
    struct MissionModelViewPair {
        std::shared_ptr<MissionModel> Model;
        Handle<SceneObject> View;
    };

    // Keeps the missions and the button, so a restart carries on with them.
    void StopAndClear() override;
    bool CanExecuteInternal() const override { return MIN_RANK <= Rank() && Rank() <= MAX_RANK; }
    void PrepareToStart() override;
    std::optional<Hint> TryShowHint() override;
    int HintInterval() const override { return HINT_INTERVAL; }
    void WatchRankUpButton();

    // Searched from the newest back; a mission leaves the list once pointed at, or when claimed.
    std::vector<MissionModelViewPair> missionModelViewPairs;
    Handle<Button> rankUpButton;
    // Set by a prestige and cleared by the next AddMission; until then even the rank-up button
    // gets no arrow.
    bool isWaitingForNewMissions = false;
    Subscription rankUpDisposable;
    Lifetime disposables;
};

} // namespace Tovrik
