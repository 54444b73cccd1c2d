/*
 * Gives the season, pass and operation tests a real game, a short way to the rank that unlocks
 * these features, and access to their models. Derived tests boot first, since the helpers work on
 * the running game.
 */
#pragma once

#include "events/pass/PlayerSeasonService.h"
#include "events/specops/ISupremePassService.h"
#include "events/track/ISpecOpsRewardService.h"
#include "model/BalanceModel.h"
#include "model/events/SupremePass.h"
#include "model/progression/RankModel.h"
#include "support/GameFixture.h"

namespace Tovrik {

/// The real game at the rank that opens operations, and with them seasons, the pass and the track.
class SeasonFixture : public GameFixture {
protected:
    static constexpr int UNLOCK_RANK = 7;

    void BootUnlocked()
    {
        Boot();
        SetRank(UNLOCK_RANK);
    }

    static void SetRank(int rank) { Model().Rank.Set(Resolve<RankCollection>()->TryGetValue(rank)); }
    static void GrantPass() { Resolve<ISupremePassService>()->SupremePassPurchased(); }

    void EndSeason()
    {
        // The season is not ended here directly: its time is set to zero and the steps let the
        // game act on it.
        Resolve<IPlayerSeasonService>()->DebugSetTimeRemaining(0);
        Step(2);
    }

    // Each accessor goes through Model() anew, so ask again after a restart rather than keep the
    // reference.
    static PlayerSeasonModel& Season() { return *Model().PlayerSeasonModel; }
    static SupremePassDataModel& Pass() { return *Model().SupremePassModel; }
    static SpecOpsRewardTrackDataModel& Track() { return *Model().SpecOpsRewardTrackDataModel; }
    static ResourceOnHandQuantity& OnHand(const std::string& id) { return *Model().Resources->ById(id); }
};

} // namespace Tovrik
