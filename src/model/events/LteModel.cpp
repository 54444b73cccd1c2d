/*
 * Builds event records and picks the one that is active or due. The schedule refuses changes once
 * locked, and its choice of event relies on the latest start standing first. Progress is kept
 * apart by event id, so it does not depend on a record surviving a rebuild of the schedule.
 */
#include "model/events/LteModel.h"

#include "core/extensions/Text.h"
#include "runtime/Format.h"

namespace Tovrik {

EnumTable<LteState> EnumNames(LteState)
{
    using enum LteState;
    static constexpr std::pair<LteState, std::string_view> NAMES[] = {
        {Upcoming, "Upcoming"}, {Active, "Active"}, {Expired, "Expired"}};
    return NAMES;
}

LteModel::LteModel(std::string id, std::string balanceId, std::string themeId, std::string rewardId,
                   std::string leaderboardId, Tovrik::BalanceType balanceType,
                   std::vector<RewardModel> rewards, std::vector<RewardModel> featuredRewards,
                   LeaderboardBracketsCollection leaderboardBrackets, DateTime startTime, DateTime endTime,
                   std::string_view specOpsIds)
    : Id(std::move(id)), ThemeId(std::move(themeId)), BalanceId(std::move(balanceId)),
      IsEvergreen(balanceType == Tovrik::BalanceType::Evergreen), BalanceType(balanceType),
      RewardId(std::move(rewardId)), Rewards(std::move(rewards)), FeaturedRewards(std::move(featuredRewards)),
      LeaderboardId(std::move(leaderboardId)), LeaderboardBrackets(std::move(leaderboardBrackets)),
      StartTime(startTime), EndTime(endTime)
{
    // An evergreen record keeps an empty chain, whatever text is passed.
    if (!IsEvergreen)
        SpecOpsIds = ParseSpecOpsCsv(specOpsIds);
}

const std::shared_ptr<LteModel>& LteModel::Evergreen()
{
    // Built on the first call and then shared, so a change to the record reaches every caller.
    static const auto evergreen = [] {
        auto lte = std::make_shared<LteModel>();
        lte->Id = lte->BalanceId = lte->ThemeId = "evergreen";
        lte->IsEvergreen = true;
        lte->BalanceType = Tovrik::BalanceType::Evergreen;
        lte->StartTime = DateTime::MinValue();
        lte->EndTime = DateTime::MaxValue();
        return lte;
    }();
    return evergreen;
}

std::string LteModel::CreateEventId(DateTime startTime)
{
    // Only the day counts, so two events that start on the same day get the same id.
    return "evt_" + startTime.ToString("yyyy_MM_dd");
}

std::vector<int> LteModel::ParseSpecOpsCsv(std::string_view text)
{
    std::vector<int> ids;
    // A dropped piece moves the later ones up: in "3,x,5" the 5 ends up at index 1.
    for (const auto& piece : Split(text, ','))
        if (const auto id = ParseInt(piece))
            ids.push_back(*id);
    return ids;
}

std::string LteModel::ToString() const
{
    return Format("LteDataJson Id=[{0}] StartTime=[{1}] EndTime=[{2}] IsEvergreen=[{3}]", Id, StartTime,
                  EndTime, IsEvergreen);
}

void LteCollection::Add(std::shared_ptr<LteModel> lte)
{
    if (!Locked)
        MappedCollection::Add(std::move(lte));
}

void LteCollection::Clear()
{
    if (!Locked)
        MappedCollection::Clear();
}

std::shared_ptr<LteModel> LteCollection::GetActiveOrNextLte(DateTime now) const
{
    if (IsEmpty())
        return nullptr;
    // The latest start is the fallback when all have ended; an upcoming event with an earlier
    // start replaces it. With starts on days 30, 20 and 10, the last one over and today day 15,
    // the choice moves from 30 to 20.
    auto best = At(0);
    for (const auto& lte : *this) {
        if (lte->EndTime <= now)
            continue;
        if (lte->StartTime <= now)
            return lte;
        if (lte->StartTime < best->StartTime)
            best = lte;
    }
    return best;
}

void LteProgressCollection::UpdateProgress(const std::string& lteId, int rank)
{
    // A lower rank overwrites a higher one too, and `RewardsClaimed` stays as it was.
    if (const auto progress = TryGetValue(lteId))
        progress->Rank = rank;
    else
        Add(std::make_shared<LteProgressModel>(LteProgressModel{lteId, rank}));
}

} // namespace Tovrik
