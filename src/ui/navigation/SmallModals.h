#pragma once

#include "engine/widgets/Image.h"
#include "ui/navigation/ModalBase.h"
#include "ui/theme/ThemeAssets.h"
#include "ui/widgets/QelAnimatedSpriteImage.h"
#include "ui/widgets/QelButton.h"

namespace Tovrik {

class BalanceModel;
class GameModel;
class IconService;

/// Advertises a dated promotion. Once it is gone it publishes `PromotionClosed`: accepted after its action
/// button, ignored after any other way of closing it.
class PromotionModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/PromotionModal";

    void Wire(const std::string& title, const std::string& subheader, const std::string& description,
              const std::string& buttonText, std::shared_ptr<Sprite> mainIcon, std::string promotionId);
    /// What is null keeps the template's look.
    void OverrideTheming(const TriColorPtr& banner, const TextColorPtr& titleColor,
                         const ButtonThemePtr& actionButton, const AnimatedColorPtr& flame);
    void OnGoToTarget();
    void OnCloseClicked();
    void OnOutroFinished() override;

private:
    void OnCreated() override;

    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<QelButton> btn_GoToTarget{this, "btn_GoToTarget"};
    Ref<Label> txt_Title{this, "txt_Header"};
    Ref<Label> txt_Subheader{this, "txt_Subheader"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Label> txt_Button{this, "btn_GoToTarget/txt_Label"};
    Ref<Image> img_MainIcon{this, "img_MainIcon"};
    Ref<Graphic> img_Banner{this, "img_Banner"};
    Ref<Graphic> img_IconBackground{this, "img_IconBackground"};
    Ref<QelAnimatedSpriteImage> img_BannerFlame{this, "img_BannerFlame"};

    bool goToTarget = false;
    std::string promotionId;
};

/// Asks whether the player really wants to quit.
class LeaveGameConfirmationModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/LeaveGameConfirmationModal";

    void Wire();
    void Confirm();

private:
    Ref<Button> btn_Leave{this, "btn_Leave"};
    Ref<Button> btn_Stay{this, "btn_Stay"};
    Ref<Button> btn_Close{this, "btn_Close"};
};

/// Shows what a time warp has earned.
class TimeHackRewardModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/TimeHackRewardModal";
    static constexpr const char* TIMEHACK_TITLE_TOKEN = "modal.timehack.reward.title";
    static constexpr const char* TIMEHACK_TIME_NAME_TOKEN = "experiment.{0}.name";

    /// The amount always has the icon of the primary resource, whatever `iconName` says.
    void Wire(const std::string& timeHackId, const std::string& iconName, double seconds);

private:
    Ref<Label> txt_TitlePurchased{this, "txt_TitlePurchased"};
    Ref<Label> txt_ComradesEarned{this, "txt_ComradesEarned"};
    Ref<Button> btn_Continue{this, "btn_Continue"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Image> img_ComradeIcon{this, "img_ComradeIcon"};
    Injected<GameModel> gameModel{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<IconService> iconService{this};
};

} // namespace Tovrik
