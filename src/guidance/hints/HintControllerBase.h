#pragma once

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Subscription.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

class GameModel;
class Graphic;
class HintControllerBase;
class INavigationService;
class Material;
struct TutorialEvent;

/// Sees to it that the most important of the arrows on show is the only one seen.
///
/// The low-goods arrow shows by its own rule, at once, rather than after idle seconds. It ranks as
/// `LOW_GOODS_PRIORITY`: above an idle generator's arrow, which points at the same worker, and level with the
/// rank-up arrow, to which it gives way.
class HintControllersService {
public:
    static constexpr unsigned LOW_GOODS_PRIORITY = 1;

    void RegisterHintController(HintControllerBase& controller);
    void UnregisterHintController(HintControllerBase& controller);
    /// A controller has shown its arrow, or withdrawn it.
    void OnActivated(HintControllerBase& controller);
    void OnDeactivated(HintControllerBase& controller);
    void Dispose();

    /// Whether the low-goods arrow's own rule would show it now.
    void SetLowGoods(bool low);
    /// Whether it is shown: its rule holds and no weightier arrow is.
    const ReactiveProperty<bool>& LowGoodsArrowShown() const { return lowGoodsArrowShown; }

private:
    void UpdatePriorities();

    std::vector<HintControllerBase*> registeredHintControllers;
    std::vector<HintControllerBase*> activeHintControllers;
    bool lowGoods = false;
    ReactiveProperty<bool> lowGoodsArrowShown{false};
};

/// Counts the seconds for which a new player has done nothing, then points an arrow at something worth doing.
/// The count stands still and the arrow fades during a tutorial, a window, an air drop or a weightier hint.
class HintControllerBase {
public:
    static constexpr float INTERVAL_TIME = 1;
    static constexpr float ARROW_FADE_TIME = 0.5f;
    static constexpr const char* ARROW_SHADER = "UI/HintArrow";
    static constexpr const char* ARROW_SHADER_PROP = "_Direction";

    virtual ~HintControllerBase();

    /// Does nothing while it is started, in an event game, or beyond the hint's ranks.
    void Start(Handle<Graphic> arrow);
    void Stop();
    /// Withdraws the arrow and begins the count again.
    void ResetTimeout();
    bool CanExecute() const;
    void Dispose();

    virtual unsigned Priority() const = 0;
    void OnPriorityUpdated(unsigned highestVisible);

protected:
    struct Hint {
        /// Which way the arrow points and bobs.
        Vector2 Direction;
        /// Where its tip goes, in the world.
        Vector2 Position;
        float Rotation = 0;
    };

    HintControllerBase(std::shared_ptr<GameModel> gameModel,
                       std::shared_ptr<INavigationService> navigationService,
                       std::shared_ptr<HintControllersService> service);

    virtual void StopAndClear() = 0;
    virtual bool CanExecuteInternal() const = 0;
    virtual void PrepareToStart() = 0;
    virtual std::optional<Hint> TryShowHint() = 0;
    /// In seconds.
    virtual int HintInterval() const = 0;

    int Rank() const;
    bool IsStarted() const { return started; }

private:
    void Listen();
    void OnUpdate();
    void OnTutorialEvent(const TutorialEvent& event);
    void SetPaused(bool& reason, bool paused);
    bool IsPaused() const;
    void Fade(float alpha);
    void HideArrow();

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<INavigationService> navigationService;
    std::shared_ptr<HintControllersService> hintControllersService;
    Handle<Graphic> hintArrowImage;
    std::shared_ptr<Material> material;
    Tween fade;
    /// Idle seconds left; 0 once the arrow shows.
    int timeout = -1;
    bool started = false;
    bool isActive = false;
    std::string pausingTutorial;
    bool pausedByTutorial = false;
    bool pausedByOpenWindow = false;
    bool pausedByAirDrop = false;
    bool pausedByPriority = false;
    Lifetime baseDisposables;
};

} // namespace Tovrik
