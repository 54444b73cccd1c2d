#pragma once

#include "engine/widgets/Button.h"
#include "rewards/researchers/views/ResearcherRewardCardView.h"

namespace Tovrik {

/// The currency face of a reward card.
class CurrencyRewardCardView final : public Component {
public:
    void Show(std::shared_ptr<Sprite> sprite, const TriColorPtr& triColor, const TextColorPtr& textColor,
              const std::string& amount);
    void Hide() { SetActive(false); }

private:
    Ref<Graphic> img_Background{this, "img_Background"};
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<Label> txt_Amount{this, "txt_Amount"};
};

/// The card of one reward, with a face for researchers and one for currencies. It is `WIDTH` wide, as high as
/// its face, and centres itself in its parent, which must not be a Layout. Scale it for other sizes.
class RewardCardView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Rewards/RewardCardView";
    static constexpr float WIDTH = 240;

    static Handle<RewardCardView> CreateInstance(Handle<SceneObject> parent = {});

    ResearcherRewardCardView& ShowResearcher(std::shared_ptr<ResearcherModel> researcher,
                                             bool allowFireEffect);
    ResearcherRewardCardView& ShowResearcher(std::shared_ptr<ResearcherModel> researcher,
                                             bool allowFireEffect, ResearcherCardState state);
    void ShowCurrency(std::shared_ptr<Sprite> sprite, const TriColorPtr& triColor,
                      const TextColorPtr& textColor, const std::string& amount);

    void ShowCurrencyForRewardDetailsView(std::shared_ptr<Sprite> icon, const std::string& currencyId,
                                          bool isTimeHack, double amount);
    ResearcherRewardCardView& ShowResearcherForRewardDetailsView(std::shared_ptr<ResearcherModel> researcher,
                                                                 int before, int requested, int after);

    /// Called for a tap on the researcher face. Until it is set, taps go through the card.
    void SetResearcherRewardClicked(std::function<void(const std::shared_ptr<ResearcherModel>&)> callback);

    bool IsShowingResearcher() const { return showingResearcher; }
    ResearcherRewardCardView& ResearcherFace() const { return *researcherFace; }

private:
    void OnCreated() override;

    Ref<ResearcherRewardCardView> researcherFace{this, "researcherFace"};
    Ref<CurrencyRewardCardView> currencyFace{this, "currencyFace"};
    Ref<Button> btn_Details{this, "btn_Details"};
    std::function<void(const std::shared_ptr<ResearcherModel>&)> researcherRewardClicked;
    bool showingResearcher = false;
};

} // namespace Tovrik
