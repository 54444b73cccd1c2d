#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Label.h"
#include "model/store/StoreCommands.h"
#include "ui/navigation/NavButton.h"

namespace Tovrik {

class GameModel;
class IStoreOfferService;

/// Makes the button on its object open the store at a section.
class StoreNavButton final : public Component {
    void Start() override;

    Setting<TargetHeaders> targetHeader{this,
                                        "targetHeader",
                                        TargetHeaders::None,
                                        {"None", "Featured", "Capsules", "Gold", "Science", "TimeHacks"}};
    Injected<ICommandHandler<ShowStoreCommand>> showStore{this};
};

/// The store's own button. In the evergreen game it also counts down the offer that ends next, while the
/// store is closed.
class StoreGachaNavButton final : public NavButton {
    void Start() override;
    void Create(const Template&) override { showStore->Handle({TargetHeaders::Featured}); }
    void OnSpecialOfferTimeChanged();

    OptionalRef<SceneObject> obj_TimeRemainingContainer{this, "timeRemainingContainer"};
    Injected<GameModel> gameModel{this};
    Injected<IStoreOfferService> offers{this};
    Injected<ICommandHandler<ShowStoreCommand>> showStore{this};
    Subscription countdown;
};

} // namespace Tovrik
