#pragma once

#include "model/rewards/ResearcherModel.h"
#include "runtime/Subject.h"

#include <array>
#include <functional>

namespace Tovrik {

class BalanceModel;
class GameModel;
class ResearcherService;
enum class SortType;

struct GalleryCardSlotRowViewModel {
    static constexpr int NUM_SLOTS_PER_ROW = 3;

    /// The list's prefix and the row's number: "Collected0".
    std::string Id;
    /// Null for an empty slot.
    std::array<std::shared_ptr<ResearcherModel>, NUM_SLOTS_PER_ROW> ResearcherModels;
};

/// One section of the gallery, in rows that fill from the left.
class ResearcherGridList {
public:
    explicit ResearcherGridList(std::string idPrefix) : idPrefix(std::move(idPrefix)) {}

    const std::vector<std::shared_ptr<ResearcherModel>>& AllResearchers() const { return researchers; }
    std::vector<GalleryCardSlotRowViewModel> Rows() const;

    /// Goes before the first researcher that it sorts before, else to the end. The orders of the gallery
    /// are not all strict, so this is not the same as sorting.
    void Add(std::shared_ptr<ResearcherModel> researcher,
             const std::function<bool(const ResearcherModel&, const ResearcherModel&)>& sortsBefore);
    /// The later ones move up.
    void Remove(const std::shared_ptr<ResearcherModel>& researcher) { std::erase(researchers, researcher); }
    void Clear() { researchers.clear(); }

private:
    std::string idPrefix;
    std::vector<std::shared_ptr<ResearcherModel>> researchers;
};

/// Sorts the game's researchers into those collected, those that can be found, and those of later ranks.
class ResearchersGalleryViewModel {
public:
    ResearchersGalleryViewModel(std::shared_ptr<GameModel> gameModel,
                                std::shared_ptr<BalanceModel> balanceModel,
                                std::shared_ptr<ResearcherService> researcherService);

    ResearcherGridList CollectedResearcherModels{"Collected"};
    ResearcherGridList ToBeFoundResearcherModels{"ToBeFound"};
    ResearcherGridList LockedResearcherModels{"Locked"};
    ReactiveProperty<int> CollectedResearchersCount;

    /// Builds the sections, and again a frame after a researcher is first won.
    void WireData();
    /// After each building.
    Observable<Unit> Rebuilt() const { return rebuilt; }

    /// Each game remembers its own. A stored value may be none of the three, and then lists only the locked.
    SortType CurrentSort() const;
    void NextSort();
    int GetTotalResearchersCount() const;

private:
    bool BeforeByRarity(const ResearcherModel& a, const ResearcherModel& b) const;
    bool BeforeByIndustry(const ResearcherModel& a, const ResearcherModel& b) const;
    bool BeforeByReadiness(const ResearcherModel& a, const ResearcherModel& b) const;
    bool BeforeWithinRarity(const ResearcherModel& a, const ResearcherModel& b) const;
    bool BeforeByCapsules(const ResearcherModel& a, const ResearcherModel& b) const;
    std::pair<int, int> IndustryRank(const ResearcherModel& researcher) const;

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;
    std::shared_ptr<ResearcherService> researcherService;
    Subject<Unit> rebuilt;
    Lifetime ownership;
};

} // namespace Tovrik
