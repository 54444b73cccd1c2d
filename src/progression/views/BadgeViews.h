#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Label.h"
#include "runtime/ReactiveProperty.h"

#include <climits>

namespace Tovrik {

class GameModel;
class Toggle;
struct IndustryModel;

/// The base of the small counters on tabs and buttons that tell the player something is waiting. A badge
/// hides its own object, so it must start out visible for its `Start` to run.
class BadgeView : public Component {
public:
    static constexpr int DEFAULT_ENABLED_THRESHOLD = 0;

    /// Shows the badge if the count is above the threshold. The same count again changes nothing.
    void UpdateView(int count, int enabledThreshold = DEFAULT_ENABLED_THRESHOLD);
    void UpdateView(const std::string& text, Color color);
    void UpdateActive(bool active) { SetActive(active); }

protected:
    Ref<Label> txt_BadgeCount{this, "txt_Label"};

private:
    int previousCount = INT_MIN;
};

/// The science waiting at one generator. Its owner feeds the count and answers the tap.
class GeneratorObjectiveBadgeView final : public BadgeView {
public:
    ReactiveProperty<int> Value;
    std::function<void()> OnClick;

private:
    void OnCreated() override;
};

/// Counts an industry's generators that have objectives to claim.
class IndustryBadgeView final : public BadgeView {
public:
    void WireData(const std::shared_ptr<IndustryModel>& industry);

private:
    Tovrik::Lifetime wiring;
};

/// Marks the tab of a locked industry that the player can afford, and later of one whose first generator
/// has opened while they were looking elsewhere.
class IndustryReadyBadgeView final : public BadgeView {
public:
    void WireData(std::shared_ptr<IndustryModel> industry, Handle<Toggle> tab,
                  std::shared_ptr<GameModel> gameModel);

private:
    void WatchIndustry();
    void WatchFirstGenerator();

    std::shared_ptr<IndustryModel> industry;
    Handle<Toggle> tab;
    std::shared_ptr<GameModel> gameModel;
    bool wasLocked = true;
    Tovrik::Lifetime wiring;
};

/// Counts the trade levels that the player can afford.
class TradeBadgeView final : public BadgeView {
    void Start() override;
    void Recount();

    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
