/*
 * Plays the time warp animation and runs the tutorial's free card that sets it off. A tap on the
 * card hides it, starts the swirl, marks the tutorial flag and grants the reward, all without
 * waiting for the animation. The swirl blocks the store's input, twists the screen there and back,
 * then opens the summary modal with the values it was given.
 */
#include "store/views/TimeHackSwirl.h"

#include "engine/Vortex.h"
#include "guidance/TutorialHost.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/rewards/RewardCommands.h"
#include "store/views/StoreView.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/SmallModals.h"
#include "ui/theme/IconService.h"

namespace Tovrik {

void TimeHackSwirl::Play(const Handle<StoreView>& store, const Warp& warp)
{
    SceneObject::Create("TimeHackSwirl")->Add<TimeHackSwirl>()->Run(store, warp);
}

void TimeHackSwirl::Run(const Handle<StoreView>& store, const Warp& warp)
{
    const Handle<Vortex> vortex = Object().Add<Vortex>();
    // Holds the store's handle by value and tests it at each call, because the store may be gone
    // by the time the block is lifted.
    const auto block = [store](bool blocked) {
        if (store)
            store->SetInputBlockerState(blocked);
    };
    // After the delay this takes 1 + 0.25 + 1 = 2.25 seconds. The callbacks copy `warp`, since the
    // caller's reference does not last that long.
    Sequence(Lifetime())
        .AppendInterval(warp.Delay)
        .AppendCallback([this, block, warp] {
            block(true);
            if (warp.OnStart)
                warp.OnStart();
            audio->PlaySfxOneShot("timewarp");
        })
        .Append(VortexExtensions::TweenTo(vortex, 0, ANGLE, TWIST_SECONDS))
        .AppendInterval(HOLD_SECONDS)
        .Append(VortexExtensions::TweenTo(vortex, ANGLE, 0, TWIST_SECONDS))
        .AppendCallback([this, block, warp] {
            block(false);
            Object().Destroy();
            navigation->CreateModal<TimeHackRewardModal>().IfOpened([&](TimeHackRewardModal& modal) {
                modal.Wire(warp.ExperimentId, warp.IconKey, warp.Seconds);
            });
        });
}

void PlatformStoreFTUETimeHackView::OnCreated()
{
    // Outside the tutorial the card stays hidden.
    SetActive(TutorialHost::IsRunning(TutorialNames::INTRO_TO_TIME_HACK));
}

void PlatformStoreFTUETimeHackView::Start()
{
    txt_Name->SetText(Translate(FREE_TIME_HACK_NAME_TOKEN));
    txt_Description->SetText(Translate(FREE_TIME_HACK_DESC_TOKEN));
    txt_Price->SetText(Translate(FREE_TIME_HACK_FREE_TOKEN));
    img_Icon->SetSprite(iconService->GetIcon(FREE_TIME_HACK_ICON_TOKEN));
    btn_Buy->Clicked().Subscribe([this] { OnBuyClicked(); }).AddTo(Lifetime());
}

void PlatformStoreFTUETimeHackView::OnBuyClicked()
{
    // Hidden at once, so that a second tap cannot grant the reward again.
    SetActive(false);
    // `Seconds` comes from the experiment's first reward, and `at(0)` throws if it has none.
    // `Delay` and `OnStart` keep their defaults, so the swirl begins without a wait.
    TimeHackSwirl::Play(
        Object().GetInParents<StoreView>(),
        {.ExperimentId = FREE_TIME_HACK_EXPERIMENT,
         .IconKey = FREE_TIME_HACK_ICON_TOKEN,
         .Seconds = balance->Experiments->Get(FREE_TIME_HACK_EXPERIMENT)->Rewards.at(0).Value});
    // The tutorial ends with this tap, but the warp stores the game at once: marked first, a game killed in
    // between does not offer the gift again.
    gameModel->Flags.Set(TutorialNames::INTRO_TO_TIME_HACK, 1);
    grantHandler->Handle({{RewardType::Experiment, FREE_TIME_HACK_EXPERIMENT, 1}});
}

} // namespace Tovrik
