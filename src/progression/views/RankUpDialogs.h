/*
 * Declares the confirmation and the warning that can precede a rank-up. Each is a modal that finds
 * its widgets by name in its template and is given its data from outside: an optional command for
 * the first, a view model for the second. That data has to be in place before the player presses
 * the main button.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/progression/RankCommands.h"
#include "ui/navigation/ModalBase.h"

#include <optional>

namespace Tovrik {

// Forward declarations are enough for the injected services, the references and the shared
// pointer. The command header is included because the optional below stores a
// ShowRankUpWarningCommand by value.
class AudioController;
class GachaService;
class GameModel;
class IconService;
class RankUpWarningViewModel;
struct RankModel;

/// Asks before an evergreen rank-up, and shows what the next rank brings.
class RankUpConfirmView final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/RankUpConfirmationModal";

    /// Confirming then leads to the warning, and raises no cheer.
    void SetWarningCommand(ShowRankUpWarningCommand command) { warning = std::move(command); }

private:
    void Start() override;
    void ShowCapsule(const RankModel& next);
    // Runs only through CloseWith, from a click on the confirm button.
    void Confirm();

    Ref<Button> btn_Confirm{this, "btn_Confirm"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Label> txt_CurrentRankNum{this, "txt_CurrentRankNum"};
    Ref<Label> txt_NextRankNum{this, "txt_NextRankNum"};
    // The path picks a child of a named parent; names such as img_Icon occur under several parents
    // in these templates.
    Ref<Image> img_NextRank{this, "nextRank/img_Picture"};
    Ref<SceneObject> capsuleRewardView{this, "capsuleRewardView"};
    Ref<Image> img_Capsule{this, "capsuleRewardView/img_Icon"};
    Ref<Label> txt_CapsuleName{this, "capsuleRewardView/txt_Name"};
    Ref<Label> txt_CapsuleQuantity{this, "capsuleRewardView/txt_Amount"};
    Ref<SceneObject> cardRewardView{this, "cardRewardView"};
    // Played only when no warning is stored.
    Setting<std::string> aud_ConfirmCheerAudio{this, "aud_ConfirmCheerAudio"};
    Injected<GameModel> gameModel{this};
    Injected<IconService> iconService{this};
    Injected<GachaService> gachaService{this};
    Injected<AudioController> audioController{this};
    Injected<ICommandHandler<ShowRankUpWarningCommand>> warningHandler{this};

    // Empty means that confirming leads straight to RankUpModal.
    std::optional<ShowRankUpWarningCommand> warning;
};

/// Lists the science and the capsules still to be claimed, and collects them on the way to the rank-up.
class RankUpWarningView final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/RankUpWarningModal";
    // Upper limit only; smaller amounts of science get one particle per unit, after rounding.
    static constexpr int MAX_PARTICLE_COUNT = 18;

    // Fills both rows and hides a row whose amount is zero.
    void Setup(std::shared_ptr<RankUpWarningViewModel> newViewModel);

private:
    void Start() override;
    void ClaimAndRankUp();

    Ref<SceneObject> go_XPUnclaimed{this, "go_XPUnclaimed"};
    Ref<Label> txt_XPWarningText{this, "go_XPUnclaimed/txt_Amount"};
    Ref<Image> img_ScienceIcon{this, "go_XPUnclaimed/img_Icon"};
    Ref<SceneObject> go_MissionsUnclaimed{this, "go_MissionsUnclaimed"};
    Ref<Label> txt_MissionsWarningText{this, "go_MissionsUnclaimed/txt_Amount"};
    Ref<Image> img_MissionIcon{this, "go_MissionsUnclaimed/img_Icon"};
    Ref<Button> btn_CloseButton{this, "btn_Close"};
    Ref<Button> btn_ClaimAndRankUp{this, "btn_ClaimAndRankUp"};

    // Null until Setup, and kept afterwards because the claim reads it again.
    std::shared_ptr<RankUpWarningViewModel> viewModel;
};

} // namespace Tovrik
