#pragma once

#include "engine/Template.h"
#include "engine/widgets/ScrollView.h"
#include "events/specops/SpecOpsGalleryViewModel.h"
#include "events/specops/views/SpecOpsCardViews.h"

namespace Tovrik {

/// The operations tab. Under the event's operation it lists a card for each active one, then the wait for
/// the next while a slot is free, then the season pass for a player who has none.
class SpecOpsView final : public Component {
public:
    void ScrollToFirstUnclaimedSpecOp();

private:
    struct Card {
        SpecOpsModelPtr Operation;
        Handle<ActiveSpecOpsView> View;
    };

    void OnCreated() override;
    void Start() override;
    void AddCard(const SpecOpsModelPtr& operation);
    void RemoveCard(const SpecOpsModelPtr& operation);
    void AddRemoveCooldownView();
    void MoveExtraCardsToEnd();

    Injected<SpecOpsGalleryViewModel> viewModel{this};
    Setting<Template> cardTemplate{this, "cardTemplate"};
    Setting<Template> cooldownTemplate{this, "cooldownTemplate"};
    Ref<ScrollView> scroll{this, "list_Operations/scroll"};
    Ref<SceneObject> rows{this, "list_Operations/rows"};
    Ref<ActiveSpecOpsView> card_Event{this, "card_Event"};
    Ref<SceneObject> card_Pass{this, "card_Pass"};
    std::vector<Card> cards;
    Handle<CooldownSpecOpsView> cooldownCard;
};

} // namespace Tovrik
