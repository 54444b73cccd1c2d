#pragma once

#include "model/analytics/AnalyticsFields.h"

#include <memory>

namespace Tovrik {

class BalanceModel;
class GameModel;
class IAbTestingService;
class IPlatformAccount;
class IStoreOfferService;
class SegmentService;
class UniverseModel;

/// What every event of the publisher's schema says about the game: balances, levels, segments and offers.
class MarvexCommonFields {
public:
    MarvexCommonFields(std::shared_ptr<GameModel> model, std::shared_ptr<BalanceModel> balance,
                       std::shared_ptr<UniverseModel> universe, std::shared_ptr<IStoreOfferService> offers,
                       std::shared_ptr<IAbTestingService> abTests, std::shared_ptr<SegmentService> segments,
                       std::shared_ptr<IPlatformAccount> account);

    /// The backend's segments of this player, with commas between them.
    std::string PlayerSegments;

    /// Throws when a value cannot be had.
    AnalyticsFields Read() const;

private:
    std::string GetActiveExperiments() const;

    std::shared_ptr<GameModel> model;
    std::shared_ptr<BalanceModel> balance;
    std::shared_ptr<UniverseModel> universe;
    std::shared_ptr<IStoreOfferService> offers;
    std::shared_ptr<IAbTestingService> abTests;
    std::shared_ptr<SegmentService> segments;
    std::shared_ptr<IPlatformAccount> account;
};

} // namespace Tovrik
