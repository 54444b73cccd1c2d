#pragma once

#include "runtime/Subscription.h"

#include <memory>

namespace Tovrik {

class GameModel;

/// Draws the game at half its width and height while the player asks for low quality. The window keeps its
/// size.
class QualityService {
public:
    explicit QualityService(std::shared_ptr<GameModel> gameModel);

    static void OnLowQualityChanged(bool lowQuality);
    void Dispose() { subscription.Dispose(); }

private:
    Subscription subscription;
};

/// Halves the frame rate while the battery saver is on.
class BatterySaverService {
public:
    explicit BatterySaverService(std::shared_ptr<GameModel> gameModel);

    static void OnBatterySaverChanged(bool on);
    void Dispose() { subscription.Dispose(); }

private:
    Subscription subscription;
};

} // namespace Tovrik
