/*
 * Builds the three sections of the gallery and keeps them current. WireData clears them, picks a
 * comparison for the current sort, and inserts each researcher into the section that its ownership
 * and the player's rank call for; Rows then cuts a section into rows for display. A change of
 * ownership runs WireData again. NextSort only stores the new choice, so the caller must run
 * WireData for it to show.
 */
#include "rewards/researchers/ResearchersGalleryViewModel.h"

#include "engine/Collation.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "model/progression/RankModel.h"
#include "model/rewards/GachaModels.h"
#include "rewards/researchers/ResearcherControllers.h"
#include "rewards/researchers/ResearcherService.h"

namespace Tovrik {
namespace {

constexpr int SORT_TYPE_COUNT = 3;

bool BeforeByUnlockRank(const ResearcherModel& a, const ResearcherModel& b)
{
    if (a.PlayerRankUnlock != b.PlayerRankUnlock)
        return a.PlayerRankUnlock < b.PlayerRankUnlock;
    return SortsBeforeAsText(a.Name, b.Name);
}

// Null without targets; callers must also expect null for an id that is not a resource.
std::shared_ptr<ResourceModel> FirstTargetResource(const ResearcherModel& researcher)
{
    return researcher.TargetIds.empty() ? nullptr : Resources::TryGet(researcher.TargetIds[0]);
}

} // namespace

std::vector<GalleryCardSlotRowViewModel> ResearcherGridList::Rows() const
{
    std::vector<GalleryCardSlotRowViewModel> rows;
    // Seven researchers give three rows, numbered 0 to 2, the last with one card and two null
    // slots. An empty list gives no rows.
    for (std::size_t index = 0; index < researchers.size(); ++index) {
        const std::size_t slot = index % GalleryCardSlotRowViewModel::NUM_SLOTS_PER_ROW;
        if (slot == 0)
            rows.push_back({idPrefix + std::to_string(rows.size()), {}});
        rows.back().ResearcherModels[slot] = researchers[index];
    }
    return rows;
}

void ResearcherGridList::Add(
    std::shared_ptr<ResearcherModel> researcher,
    const std::function<bool(const ResearcherModel&, const ResearcherModel&)>& sortsBefore)
{
    // A linear search, so with a strict order equals keep the order in which they were added. Into
    // unlock ranks 1, 3, 3 a new 2 goes second and a new 3 goes last.
    const auto place = std::ranges::find_if(
        researchers, [&](const auto& other) { return sortsBefore(*researcher, *other); });
    researchers.insert(place, std::move(researcher));
}

ResearchersGalleryViewModel::ResearchersGalleryViewModel(std::shared_ptr<GameModel> gameModel,
                                                         std::shared_ptr<BalanceModel> balanceModel,
                                                         std::shared_ptr<ResearcherService> researcherService)
    : gameModel(std::move(gameModel)), balanceModel(std::move(balanceModel)),
      researcherService(std::move(researcherService))
{}

void ResearchersGalleryViewModel::WireData()
{
    // Drops the subscriptions of the previous build, which would otherwise pile up and rebuild
    // several times for one change.
    ownership.Clear();
    CollectedResearcherModels.Clear();
    ToBeFoundResearcherModels.Clear();
    LockedResearcherModels.Clear();

    std::function<bool(const ResearcherModel&, const ResearcherModel&)> order;
    if (CurrentSort() == SortType::RARITY)
        order = std::bind_front(&ResearchersGalleryViewModel::BeforeByRarity, this);
    else if (CurrentSort() == SortType::INDUSTRY)
        order = std::bind_front(&ResearchersGalleryViewModel::BeforeByIndustry, this);
    else if (CurrentSort() == SortType::PRICE)
        order = std::bind_front(&ResearchersGalleryViewModel::BeforeByReadiness, this);

    for (const auto& researcher : *gameModel->ResearcherCollection) {
        // A researcher becomes owned before its cards are added and it is marked as new.
        researcher->IsOwned.Changes().DelayFrame(1).Subscribe([this] { WireData(); }).AddTo(ownership);
        const bool owned = researcher->IsOwned.Value();
        // Only unowned researchers can be locked. With the player at rank 4, a card that unlocks
        // at 5 is locked if unowned but collected if owned. Locked cards have their own order,
        // whatever the sort.
        if (!owned && gameModel->Rank.Value()->Rank < researcher->PlayerRankUnlock)
            LockedResearcherModels.Add(researcher, BeforeByUnlockRank);
        else if (order)
            (owned ? CollectedResearcherModels : ToBeFoundResearcherModels).Add(researcher, order);
    }
    // The count and the signal come last, so that observers find finished sections.
    CollectedResearchersCount.Set(static_cast<int>(CollectedResearcherModels.AllResearchers().size()));
    rebuilt.OnNext({});
}

SortType ResearchersGalleryViewModel::CurrentSort() const
{
    return gameModel->LteGallerySortType;
}

void ResearchersGalleryViewModel::NextSort()
{
    // The remainder brings any stored value back into 0 to 2: 2 leads to 0, and a stray 7 leads to
    // 2.
    gameModel->LteGallerySortType =
        static_cast<SortType>((static_cast<unsigned>(CurrentSort()) + 1) % SORT_TYPE_COUNT);
}

int ResearchersGalleryViewModel::GetTotalResearchersCount() const
{
    return gameModel->ResearcherCollection->Count();
}

bool ResearchersGalleryViewModel::BeforeByRarity(const ResearcherModel& a, const ResearcherModel& b) const
{
    return a.Rarity != b.Rarity ? a.Rarity < b.Rarity : BeforeWithinRarity(a, b);
}

bool ResearchersGalleryViewModel::BeforeByIndustry(const ResearcherModel& a, const ResearcherModel& b) const
{
    const auto key = [this](const ResearcherModel& r) {
        return std::tuple(IndustryRank(r), r.Rarity, r.ModType);
    };
    if (key(a) != key(b))
        return key(a) < key(b);
    // Equal keys mean equal kinds, so testing `a` covers both. Managers and trades stay in the
    // order they were added; the other kinds put fewer targets first.
    if (IsGachaModType(a.ModType))
        return BeforeByCapsules(a, b);
    return a.ModType != ModType::GenManagerAndSpeedMult && a.ModType != ModType::TradePayoutMultiplier &&
           a.TargetIds.size() < b.TargetIds.size();
}

bool ResearchersGalleryViewModel::BeforeByReadiness(const ResearcherModel& a, const ResearcherModel& b) const
{
    const auto key = [this](const ResearcherModel& r) {
        // The negation puts ready cards first, as false sorts before true. Ready here means enough
        // cards, whatever the science. Lower rarity and then lower level break ties.
        return std::tuple(!researcherService->IsLevelUpReady(r, r.Quantity.Value()), r.Rarity,
                          r.Level.Value());
    };
    return key(a) != key(b) ? key(a) < key(b) : BeforeWithinRarity(a, b);
}

bool ResearchersGalleryViewModel::BeforeWithinRarity(const ResearcherModel& a, const ResearcherModel& b) const
{
    // Callers come here only with equal rarities, which is why the test below looks at `a` alone.
    if (IndustryRank(a) != IndustryRank(b))
        return IndustryRank(a) < IndustryRank(b);
    if (a.Rarity != Rarity::None && a.Rarity != Rarity::Common && a.Rarity != Rarity::LteCommon)
        return a.ModType < b.ModType;
    // The common cards are managers, and stand in the order of their generators.
    const auto first = FirstTargetResource(a);
    const auto second = FirstTargetResource(b);
    // If either resource is missing neither card goes first, so the one being added lands behind.
    return first && second && first->Order < second->Order;
}

// Compares the sorting orders of the targets pair by pair; the first difference decides. If one
// list is the start of the other, the shorter goes first: 1 comes before 1, 2. Identical lists
// return true both ways, so a newcomer goes ahead of its equal and this order must not be given to
// std::sort.
bool ResearchersGalleryViewModel::BeforeByCapsules(const ResearcherModel& a, const ResearcherModel& b) const
{
    for (std::size_t index = 0; index < a.TargetIds.size(); ++index) {
        if (index == b.TargetIds.size())
            return false;
        const auto first = balanceModel->GachaLootTable->TryGetValue(a.TargetIds[index]);
        const auto second = balanceModel->GachaLootTable->TryGetValue(b.TargetIds[index]);
        if (!first || !second)
            throw std::invalid_argument(Format("CompareByGachaId invalid researcher target: [{0}] [{1}]",
                                               a.TargetIds[index], b.TargetIds[index]));
        if (first->SortingOrder != second->SortingOrder)
            return first->SortingOrder < second->SortingOrder;
    }
    return true;
}

/// Those of one industry come first, in the order of the industries; then those of none; then the rest.
std::pair<int, int> ResearchersGalleryViewModel::IndustryRank(const ResearcherModel& researcher) const
{
    // Pairs compare by group first, so the sorting order counts only within group 0: {0, 7} comes
    // before {1, 0}, and that before {2, 0}.
    if (researcher.TargetIndustries.size() == 1)
        return {0, gameModel->Industries->Get(researcher.TargetIndustries[0])->SortingOrder};
    return {researcher.TargetIndustries.empty() ? 1 : 2, 0};
}

} // namespace Tovrik
