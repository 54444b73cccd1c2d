/*
 * Plays the rank-up celebration as a chain: the opening sequence shows the next rank and its
 * researchers, its end enables the tap, the tap starts the outro, and the outro's end sends the
 * prestige command and closes. Each stage starts only from the completion of the one before. Until
 * that command is handled the game model still holds the old rank, so everything shown is read
 * from NextRank.
 */
#include "progression/views/RankUpModal.h"

#include "engine/ObjectTweens.h"
#include "model/GameModel.h"
#include "model/progression/RankCommands.h"
#include "model/progression/RankModel.h"
#include "model/rewards/ResearcherModel.h"
#include "progression/views/CareerViews.h"
#include "progression/views/RankUpUnlockResearcherView.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

// Matches the exact rank and keeps the order of the collection: a researcher with unlock rank 4 is
// returned for 4 but not for 5. The result is empty when nobody matches.
std::vector<std::shared_ptr<ResearcherModel>> ResearchersUnlockedAt(const GameModel& game, int rank)
{
    std::vector<std::shared_ptr<ResearcherModel>> unlocked;
    std::ranges::copy_if(*game.ResearcherCollection, std::back_inserter(unlocked),
                         [rank](const auto& researcher) { return researcher->PlayerRankUnlock == rank; });
    return unlocked;
}

void RankUpModal::Start()
{
    const auto next = gameModel->Rank.Value()->NextRank;
    // With no next rank the modal closes at once and sends no prestige command.
    if (!next)
        return CloseModal();
    audioController->PlaySfxOneShot(*snd_Open);
    ShowRank(*next);
    // Hidden by scale during the first second, until the sequence grows it to full size.
    go_RankView->SetScale(0);

    Sequence sequence(Lifetime());
    sequence.AppendInterval(1);
    sequence.AppendCallback([this] { audioController->PlaySfxOneShot(*snd_PortraitScaleIn); });
    sequence.Append(TweenScale(go_RankView, 1, 0.2f).SetEase(Ease::Linear));
    sequence.AppendInterval(INITIAL_DWELL_TIME);
    // Has to come after the dwell: the researchers start 3.2 seconds in, from 1 of waiting, 0.2 of
    // scaling and 2 of dwell.
    AppendResearchers(sequence, next->Rank);
    sequence.OnComplete([this] { AwaitTap(); });
}

void RankUpModal::ShowRank(const RankModel& next)
{
    // The label's own text serves as the format, so this can run only once; afterwards the
    // placeholder is gone.
    txt_NewRank->SetText(IsShownAsMax(next, *gameModel) ? Translate("tradeitem.max")
                                                        : Format(txt_NewRank->Text(), next.Rank));
    txt_RankName->SetText(RankTitle(next, *gameModel));
    ShowRankIcon(img_RankIcon, next.Rank);
    img_RankPortrait->SetSprite(CareerPortrait(next, gameModel->Gender.Value()));
}

void RankUpModal::AppendResearchers(Sequence& sequence, int rank)
{
    const auto researchers = ResearchersUnlockedAt(*gameModel, rank);
    // Nothing is appended, so the rank view stays in place and the tap follows the dwell directly.
    if (researchers.empty())
        return;
    txt_UnlockedSubHeader->SetText(TranslateFormat(SUB_HEADER_LOC_TOKEN, researchers.size()));

    sequence.Append(
        TweenAnchoredX(go_RankView, rankTopPosition->AnchoredPosition().X, 0.25f).SetEase(Ease::Linear));
    // A card that fails must not stop the sequence, whose end is the only way out.
    sequence.AppendCallback([this, researchers] { Guarded([&] { ShowResearchers(researchers); }); });
    // The callback returns at once while the cards animate by themselves, so this wait gives them
    // time: three researchers get 2.5 seconds.
    sequence.AppendInterval(1 + RESEARCHER_REVEAL_TIME * static_cast<float>(researchers.size()));
}

void RankUpModal::ShowResearchers(const std::vector<std::shared_ptr<ResearcherModel>>& researchers)
{
    go_UnlockedText->SetActive(true);
    img_RankPortrait->SetActive(false);
    // Cards start one after another, at 0.2, 0.7 and 1.2 seconds.
    float delay = 0.2f;
    for (const auto& researcher : researchers) {
        const auto card =
            researcherUnlockCard->Instantiate<RankUpUnlockResearcherView>(researcherCardContainer);
        card->SetData(researcher);
        card->PlayMovementAnim(0.4f, delay);
        delay += RESEARCHER_REVEAL_TIME;
    }
}

void RankUpModal::AwaitTap()
{
    go_TapContinueText->SetActive(true);
    // Taps before this point have no effect, and First() keeps a double tap from starting two
    // outros.
    btn_Close->Clicked().First().Subscribe([this] { PlayOutro(); }).AddTo(Lifetime());
}

void RankUpModal::PlayOutro()
{
    TweenAnchorMin(tfm_Content, {OFFSCREEN_ANCHOR_MIN, tfm_Content->AnchorMin().Y}, OUTRO_ANIM_TIME)
        .SetEase(Ease::Linear);
    // Both tweens last equally long, so one completion callback stands for both.
    TweenAnchorMax(tfm_Content, {OFFSCREEN_ANCHOR_MAX, tfm_Content->AnchorMax().Y}, OUTRO_ANIM_TIME)
        .SetEase(Ease::Linear)
        .OnComplete([this] { OnCloseClicked(); });
}

void RankUpModal::OnCloseClicked()
{
    // This modal ignores the back key, so it must close even if the rank-up fails.
    Guarded([this] {
        prestigeHandler->Handle({.ResetProgress = gameModel->BalanceType == BalanceType::Evergreen});
    });
    CloseModal();
}

} // namespace Tovrik
