#pragma once

#include "core/ICommandHandler.h"
#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Label.h"
#include "model/rewards/CardDropRates.h"
#include "model/rewards/Rarity.h"

namespace Tovrik {

/// One rarity among a capsule's cards: how many are certain, or the chance of one.
class CardRewardView final : public Component {
public:
    void Init(Rarity rarity, const std::string& count, bool isChance);

private:
    Ref<Label> Txt_Count{this, "txt_Count"};
    Ref<Label> txt_Rarity{this, "txt_Rarity"};
    Ref<Graphic> Img_Card{this, "img_Card"};
};

struct CreateCardRewardViewsCommand {
    Tovrik::CardDropRates CardDropRates;
    /// Called instead when no card of a higher rarity is certain; chances alone get no rows.
    Callback<void()> CardRaritiesHidden;
    Template CardRewardViewTemplateReference;
    Handle<SceneObject> ParentTransform;
};

class CreateCardRewardViewsCommandHandler final : public ICommandHandler<CreateCardRewardViewsCommand> {
public:
    /// A smaller chance of a supreme card is not advertised.
    static constexpr float SUPREME_CHANCE_MIN_FOR_CHANCE = 0.1f;

    void Handle(const CreateCardRewardViewsCommand& cmd) override;
};

/// The higher rarities among a capsule's cards, for the panels that tell what it holds. Its template is the
/// kit's `GachaCardRewards`.
class GachaCardRewardsView final : public Component {
public:
    /// Adds to the rows that it has; it hides if there are none to add.
    void SetupGachaCardRewards(const CardDropRates& cardDropRates);
    void Hide() { SetActive(false); }

private:
    Setting<Template> cardRewardViewTemplateReference{this, "cardRewardViewTemplateReference"};
    Ref<SceneObject> trn_Content{this, "trn_Rarities"};
    Injected<ICommandHandler<CreateCardRewardViewsCommand>> createViewsHandler{this};
};

} // namespace Tovrik
