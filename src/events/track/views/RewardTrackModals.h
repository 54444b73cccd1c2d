/*
 * Declares the modal that sells a tier and the one that announces a new season. Both find their
 * labels and buttons by the names given to the Ref members, and Start fills or binds them once the
 * modal exists. The purchase modal takes its content from an injected view model, the expired one
 * from its opener through WireData.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class GameModel;
class PurchaseRewardTierViewModel;
struct ShowSpecOpsCommand;

/// Asks whether to buy the next tier. It closes when the season changes, since its track is gone then.
class PurchaseRewardTierModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/PurchaseRewardTierModal";

private:
    void OnCreated() override;
    void Start() override;
    void SetIsMax(bool isMax);
    void PurchaseTier();

    Injected<PurchaseRewardTierViewModel> viewModel{this};
    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_SubHeader{this, "txt_SubHeader"};
    Ref<Label> txt_Copy{this, "txt_Copy"};
    Ref<Label> txt_CurrentTierInBody{this, "txt_CurrentTierInBody"};
    Ref<Label> txt_NextTierInBody{this, "txt_NextTierInBody"};
    // A path rather than a plain name, since the label sits inside the purchase button.
    Ref<Label> txt_Cost{this, "btn_Purchase/txt_Label"};
    Ref<SceneObject> go_NextTierInBody{this, "go_NextTierInBody"};
    Ref<SceneObject> go_Max{this, "go_Max"};
    Ref<Button> btn_Purchase{this, "btn_Purchase"};
    Ref<Button> btn_Close{this, "btn_Close"};
};

/// Tells the player that a season has ended, and with it the track and any pass.
class SpecOpsRewardTrackExpiredModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/SpecOpsRewardTrackExpiredModal";
    // A format with a place for the countdown, refreshed as the season's remaining ticks change.
    static constexpr const char* RESET_TIMER_TOKEN = "rewardtrack.expired.subheader";
    static constexpr const char* HEADER_TOKEN = "rewardtrack.expired.header";
    static constexpr const char* BODY_TOKEN = "rewardtrack.expired.body";
    // This pair replaces the usual header and body when WireData is told isFirstTime.
    static constexpr const char* FIRST_TIME_HEADER_TOKEN = "rewardtrack.firsttime.header";
    static constexpr const char* FIRST_TIME_BODY_TOKEN = "rewardtrack.firsttime.body";

    // Has to be called by whoever opens the modal: Start doesn't set the header, the body or the
    // pass section.
    void WireData(bool wasPassActive, bool isFirstTime);

private:
    void Start() override;
    void ShowSpecOpsWindow();

    Injected<GameModel> gameModel{this};
    Injected<ICommandHandler<ShowSpecOpsCommand>> showSpecOps{this};
    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_SubHeader{this, "txt_SubHeader"};
    Ref<Label> txt_Body{this, "txt_Body"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_GoToRewards{this, "btn_GoToRewards"};
    // Closes the modal just as btn_Close does; only btn_GoToRewards leads to another window.
    Ref<Button> btn_Renew{this, "btn_Renew"};
    Ref<SceneObject> go_SupremePassContainer{this, "go_SupremePassContainer"};
};

} // namespace Tovrik
