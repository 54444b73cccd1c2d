#pragma once

#include <memory>

namespace Tovrik {

class GameModel;
class IPlatformAccount;
class QelLogger;

class IAdTrackingService {
public:
    virtual ~IAdTrackingService() = default;

    virtual void Initialize() = 0;
};

/// Keeps the game's record of whether ads may track the player in step with the device, where the title
/// allows asking at all, and tells the game when it changes.
class AdTrackingService final : public IAdTrackingService {
public:
    AdTrackingService(std::shared_ptr<GameModel> gameModel,
                      std::shared_ptr<IPlatformAccount> platformAccount);

    void Initialize() override;

private:
    const QelLogger& logger;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<IPlatformAccount> platformAccount;
};

} // namespace Tovrik
