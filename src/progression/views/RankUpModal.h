/*
 * Declares the rank-up celebration and the lookup of the researchers that a rank unlocks. The
 * private methods form one path from Start to OnCloseClicked, linked by sequence and tween
 * callbacks, so they are not meant to be called in another order.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class AudioController;
class GameModel;
class ResearcherModel;
struct PrestigeCommand;
struct RankModel;

// Also used by RankUpConfirmView, which only asks whether the list is empty.
std::vector<std::shared_ptr<ResearcherModel>> ResearchersUnlockedAt(const GameModel& game, int rank);

/// Celebrates the next rank and introduces the researchers that it brings. The rank changes only when the
/// player has tapped to continue and the celebration has slid away.
class RankUpModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/RankUpModal";
    // The text takes the number of researchers as its only argument.
    static constexpr const char* SUB_HEADER_LOC_TOKEN = "rankup.unlock.subheader";
    static constexpr float INITIAL_DWELL_TIME = 2;
    // Both the gap between two cards and the time that each card adds to the wait before the tap.
    static constexpr float RESEARCHER_REVEAL_TIME = 0.5f;
    static constexpr float OUTRO_ANIM_TIME = 0.5f;
    // Horizontal targets only; the outro keeps the vertical anchors as they are.
    static constexpr float OFFSCREEN_ANCHOR_MIN = -1.4f;
    static constexpr float OFFSCREEN_ANCHOR_MAX = 0.4f;

private:
    void Start() override;
    void ShowRank(const RankModel& next);
    // Adds to the caller's sequence, at the point reached so far, and may add nothing.
    void AppendResearchers(Sequence& sequence, int rank);
    void ShowResearchers(const std::vector<std::shared_ptr<ResearcherModel>>& researchers);
    void AwaitTap();
    void PlayOutro();
    // Reached from the end of the outro, not directly from the button.
    void OnCloseClicked();

    Ref<SceneObject> tfm_Content{this, "tfm_Content"};
    Ref<SceneObject> go_RankView{this, "go_RankView"};
    Ref<SceneObject> go_UnlockedText{this, "go_UnlockedText"};
    Ref<Label> txt_UnlockedSubHeader{this, "txt_UnlockedSubHeader"};
    Ref<SceneObject> go_TapContinueText{this, "go_TapContinueText"};
    // Its initial text must hold the placeholder for the rank number.
    Ref<Label> txt_NewRank{this, "txt_NewRank"};
    Ref<Label> txt_RankName{this, "txt_RankName"};
    Ref<Image> img_RankIcon{this, "img_RankIcon"};
    Ref<Image> img_RankPortrait{this, "img_RankPortrait"};
    // A marker in the layout, of which only the X position is read.
    Ref<SceneObject> rankTopPosition{this, "rankTopPosition"};
    Ref<SceneObject> researcherCardContainer{this, "researcherCardContainer"};
    Ref<Button> btn_Close{this, "btn_Close"};
    // Instantiated once per researcher, inside researcherCardContainer.
    Setting<Template> researcherUnlockCard{this, "researcherUnlockCard"};
    Setting<std::string> snd_Open{this, "snd_Open"};
    Setting<std::string> snd_PortraitScaleIn{this, "snd_PortraitScaleIn"};
    Injected<AudioController> audioController{this};
    Injected<ICommandHandler<PrestigeCommand>> prestigeHandler{this};
    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
