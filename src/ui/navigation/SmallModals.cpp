/*
 * Fills in three small modals and ties their buttons to what follows: publishing a promotion's
 * result, quitting the game, or just closing. Subscriptions hang on the modal's Lifetime, so they
 * end with it. For a promotion the click merely records the choice, and the message goes out after
 * the outro.
 */
#include "ui/navigation/SmallModals.h"

#include "core/NumberFormat.h"
#include "engine/Application.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/ResourceOnHand.h"
#include "runtime/MessageBroker.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

void PromotionModal::OnCreated()
{
    ModalBase::OnCreated();
    btn_GoToTarget->Clicked().Subscribe([this] { OnGoToTarget(); }).AddTo(Lifetime());
    btn_Close->Clicked().Subscribe([this] { OnCloseClicked(); }).AddTo(Lifetime());
}

// The id is kept for the message that OnOutroFinished publishes, so this has to run before the
// modal closes.
void PromotionModal::Wire(const std::string& title, const std::string& subheader,
                          const std::string& description, const std::string& buttonText,
                          std::shared_ptr<Sprite> mainIcon, std::string id)
{
    txt_Title->SetText(title);
    txt_Subheader->SetText(subheader);
    txt_Description->SetText(description);
    txt_Button->SetText(buttonText);
    img_MainIcon->SetSprite(std::move(mainIcon));
    promotionId = std::move(id);
}

void PromotionModal::OverrideTheming(const TriColorPtr& banner, const TextColorPtr& titleColor,
                                     const ButtonThemePtr& actionButton, const AnimatedColorPtr& flame)
{
    btn_GoToTarget->ApplyTheme(actionButton);
    if (banner) {
        // One set of banner colours serves both the banner and the background of the icon.
        ITriColorPropertyProvider::Of(img_Banner)->SetColorsFromTheme(*banner);
        ITriColorPropertyProvider::Of(img_IconBackground)->SetColorsFromTheme(*banner);
    }
    if (flame)
        img_BannerFlame->SetColorTheme(*flame);
    if (titleColor)
        RichTextThemeExtensions::SetColorsFromTheme(*txt_Title, titleColor);
}

void PromotionModal::OnGoToTarget()
{
    // The flag is false from the start, so a closing that comes through neither button counts as
    // ignored too.
    CloseWith([this] { goToTarget = true; });
}

void PromotionModal::OnCloseClicked()
{
    CloseWith([this] { goToTarget = false; });
}

void PromotionModal::OnOutroFinished()
{
    // Copied into a local before the base class finishes the modal, so that publishing afterwards
    // needs none of its fields.
    const PromotionClosed closed{goToTarget ? PromotionState::Accepted : PromotionState::Ignored,
                                 promotionId};
    ModalBase::OnOutroFinished();
    MessageBroker::Default()->Publish(closed);
}

// Stay and Close do the same thing; Leave alone goes on to quit.
void LeaveGameConfirmationModal::Wire()
{
    btn_Leave->Clicked().Subscribe([this] { Confirm(); }).AddTo(Lifetime());
    CloseOnClick(btn_Stay);
    CloseOnClick(btn_Close);
}

void LeaveGameConfirmationModal::Confirm()
{
    // Out of the way of whatever the quit has to ask.
    CloseModal();
    Application::Quit();
}

void TimeHackRewardModal::Wire(const std::string& timeHackId, const std::string& /*iconName*/, double seconds)
{
    CloseOnClick(btn_Continue);
    CloseOnClick(btn_Close);
    // Translated in two steps: an id of "abc" gives the token "experiment.abc.name", and the
    // translated name is then put into the translated title.
    const std::string name = Translate(Format(TIMEHACK_TIME_NAME_TOKEN, timeHackId));
    txt_TitlePurchased->SetText(TranslateFormat(TIMEHACK_TITLE_TOKEN, name));

    const MiscBalance& misc = balanceModel->MiscBalance;
    // Counts one unit per generator and second: 50 generators over 3600 seconds make 180,000.
    const double earned = gameModel->Resources->ById(misc.PrimaryGeneratorId)->Value() * seconds;
    txt_ComradesEarned->SetText(NumberFormat::Convert(earned, 999'999));
    img_ComradeIcon->SetSprite(iconService->GetIcon(misc.PrimaryResourceId));
}

} // namespace Tovrik
