#pragma once

#include <memory>

namespace Tovrik {

class GameModel;
struct IndustryModel;

/// One industry tab.
class IndustryViewModel {
public:
    explicit IndustryViewModel(std::shared_ptr<GameModel> gameModel) : gameModel(std::move(gameModel)) {}

    void Wire(std::shared_ptr<IndustryModel> industry) { industryModel = std::move(industry); }
    /// Brings this tab's industry into view.
    void OnIndustryChanged();

private:
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<IndustryModel> industryModel;
};

/// The purchase that opens an industry.
class UnlockIndustryViewModel {
public:
    explicit UnlockIndustryViewModel(std::shared_ptr<GameModel> gameModel) : gameModel(std::move(gameModel))
    {}

    void Wire(std::shared_ptr<IndustryModel> shown) { industry = std::move(shown); }
    const std::shared_ptr<IndustryModel>& Industry() const { return industry; }

    /// Pays the cost and hands over one of the first generator. The screen sees to it that the player can
    /// pay.
    void OnUnlockIndustry();

private:
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<IndustryModel> industry;
};

} // namespace Tovrik
