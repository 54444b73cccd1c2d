#pragma once

#include "app/Game.h"
#include "engine/Probe.h"
#include "runtime/Subscription.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

/// When the player first stood at a rank, counted in play and in days since the first start.
struct RankReached {
    int Rank = 0;
    double PlaySeconds = 0;
    double CalendarSeconds = 0;
    int Visit = 0;
};

/// A player who never pays money: they take what the game gives away, spend it as soon as it helps, and
/// come back in visits. Everything goes through the game's own services, on the stepped clock.
class Player {
public:
    struct Habits {
        /// The first sitting, before any visit.
        double FirstSittingSeconds = 40 * 60;
        double VisitSeconds = 240;
        int VisitsPerDay = 4;
        /// The player acts this often, and the game runs a frame of this length in between.
        double GlanceSeconds = 1;
        /// Counts the screens that stand above the game, to find those that the player should close.
        bool NoteScreens = false;
        /// Spends every visit in the first voyage that begins after the first start, and stops when it ends.
        bool PlaysVoyages = false;
        /// Prints, at the end of each visit, the missions on offer and what the player holds.
        bool Traces = false;
    };

    Player(LaunchOptions options, Habits habits);
    ~Player();

    /// Plays the first sitting; then visits until `stop` says so or the days run out.
    void Play(double days, const std::function<bool(const Player&)>& stop);

    /// Hears of each rank of the town as it is reached.
    std::function<void(const RankReached&)> OnRank;

    double FirstPurchaseSeconds() const { return firstPurchase; }
    const std::vector<RankReached>& Ranks() const { return ranks; }
    int LastRank() const { return lastRank; }
    /// The ranks of the voyage played, if any; the first is where it began.
    const std::vector<RankReached>& VoyageRanks() const { return voyageRanks; }
    const std::string& VoyageId() const { return voyageId; }
    int VoyageRankCount() const { return voyageRankCount; }
    /// Each amount that was ever infinite or not a number, with where it was seen.
    const std::vector<std::string>& BrokenAmounts() const { return broken; }
    /// What the game logged as an error.
    const std::vector<std::string>& Complaints() const { return complaints; }
    /// How often the player did each thing.
    const std::map<std::string, int>& Tally() const { return tally; }
    const std::string& LastTapFailure() const { return lastTapFailure; }

private:
    void Start();
    void Leave(TimeSpan away);
    void Sit(double seconds);
    /// One look at the screen: whatever is worth doing now.
    void Act();
    bool BuyGenerators();
    void Trade();
    void WatchRadio();
    void CatchPlanes();
    void ClaimOperations();
    void ClaimGifts();
    void ClaimObjectives();
    void SeeCelebrationsOut();
    void UnlockIndustries();
    void ClaimMissions();
    void RankUpIfReady();
    void OpenFreeCapsules();
    void LevelResearchers();
    void Record();
    void EnterVoyage();
    void InspectAmounts(const std::string& when);
    void Trace() const;

    LaunchOptions options;
    Habits habits;
    std::optional<Game> game;
    std::optional<Probe> probe;
    Lifetime listening;
    Subscription bypass;
    DateTime firstStart;
    double played = 0;
    int visit = 0;
    bool isWatching = false;
    int glances = 0;
    std::string lastTapFailure;
    double firstPurchase = -1;
    int lastRank = 0;
    std::vector<RankReached> ranks;
    std::string voyageId;
    DateTime voyageEnd;
    int voyageLastRank = 0;
    int voyageRankCount = 0;
    std::vector<RankReached> voyageRanks;
    std::vector<std::string> broken;
    std::vector<std::string> complaints;
    std::map<std::string, int> tally;
};

} // namespace Tovrik
