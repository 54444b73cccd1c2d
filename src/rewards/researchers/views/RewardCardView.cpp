/*
 * Switches one card between a researcher face and a currency face. Showing either hides the other
 * and records which is up, and the click handler consults that record. Researcher calls return the
 * researcher face, so the caller can go on to set its state and counts.
 */
#include "rewards/researchers/views/RewardCardView.h"

#include "core/NumberFormat.h"
#include "model/rewards/ResearcherModel.h"
#include "rewards/researchers/views/Paint.h"
#include "ui/theme/ResourceColorUtils.h"

namespace Tovrik {

void CurrencyRewardCardView::Show(std::shared_ptr<Sprite> sprite, const TriColorPtr& triColor,
                                  const TextColorPtr& textColor, const std::string& amount)
{
    SetActive(true);
    img_Icon->SetSprite(std::move(sprite));
    Paint(img_Background, triColor);
    txt_Amount->SetText(amount);
    Paint(txt_Amount, textColor);
}

Handle<RewardCardView> RewardCardView::CreateInstance(Handle<SceneObject> parent)
{
    return Template::Require(TEMPLATE_PATH).Instantiate<RewardCardView>(parent);
}

void RewardCardView::OnCreated()
{
    // No input until a callback is set, so a card without one doesn't take the click.
    btn_Details->Object().SetReceivesInput(false);
    // Both conditions are tested at each click, because the card can change its face or callback
    // after this subscription is made.
    btn_Details->Clicked()
        .Where([this] { return showingResearcher && researcherRewardClicked; })
        .Subscribe([this] {
            // The callback may hand this card to another researcher.
            const auto researcher = researcherFace->HideIsNew().Researcher();
            researcherRewardClicked(researcher);
        })
        .AddTo(Lifetime());
}

// An empty function removes the callback and turns input off again.
void RewardCardView::SetResearcherRewardClicked(
    std::function<void(const std::shared_ptr<ResearcherModel>&)> callback)
{
    researcherRewardClicked = std::move(callback);
    btn_Details->Object().SetReceivesInput(static_cast<bool>(researcherRewardClicked));
}

ResearcherRewardCardView& RewardCardView::ShowResearcher(std::shared_ptr<ResearcherModel> researcher,
                                                         bool allowFireEffect)
{
    showingResearcher = true;
    currencyFace->Hide();
    return researcherFace->Show(std::move(researcher), allowFireEffect);
}

// Uses the defaults of `SetState`: no "new" flag, and the researcher's own quantity.
ResearcherRewardCardView& RewardCardView::ShowResearcher(std::shared_ptr<ResearcherModel> researcher,
                                                         bool allowFireEffect, ResearcherCardState state)
{
    return ShowResearcher(std::move(researcher), allowFireEffect).SetState(state);
}

void RewardCardView::ShowCurrency(std::shared_ptr<Sprite> sprite, const TriColorPtr& triColor,
                                  const TextColorPtr& textColor, const std::string& amount)
{
    showingResearcher = false;
    // Also ends the face's subscriptions, so a researcher no longer shown can't change the card.
    researcherFace->Hide();
    currencyFace->Show(std::move(sprite), triColor, textColor, amount);
}

void RewardCardView::ShowCurrencyForRewardDetailsView(std::shared_ptr<Sprite> icon,
                                                      const std::string& currencyId, bool isTimeHack,
                                                      double amount)
{
    ShowCurrency(std::move(icon), ResourceColorUtils::GetTriColorForResourceId(currencyId),
                 ResourceColorUtils::GetThemedTextColorForResourceId(currencyId, false),
                 (isTimeHack ? "x" : "") + CurrencyString(amount));
}

// `requested` is shown as given, while both totals are capped. With 5 before, 8 after and 6 held,
// the card takes 5 and then 6; an uncapped 8 would throw.
ResearcherRewardCardView&
RewardCardView::ShowResearcherForRewardDetailsView(std::shared_ptr<ResearcherModel> researcher, int before,
                                                   int requested, int after)
{
    // Cards can be spent while their celebration waits its turn.
    const int held = researcher->Quantity.Value();
    // The quantity had to be read above, since the pointer is moved away here. `CollectedMinimal`
    // draws no count or bar, so the totals show through the level colours, fire and promote
    // marker, and the second call decides the result.
    return ShowResearcher(std::move(researcher), true)
        .SetState(ResearcherCardState::CollectedMinimal, true)
        .SetCardCountAndProgress(std::min(before, held))
        .ShowDupeCount(requested)
        .SetCardCountAndProgress(std::min(after, held));
}

} // namespace Tovrik
