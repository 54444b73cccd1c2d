/*
 * Assembles the game in three steps: component types are registered, a container is given its
 * bindings, and a few services are created from it. Most features bring register and bind
 * functions of their own; the classes listed by name here have none that this code calls.
 * `StartModules` needs the container that `BindModules` has filled, because it resolves what was
 * bound there. `GameController` is only bound, and comes to life when the game scene has it
 * injected.
 */
#include "app/Modules.h"

#include "analytics/AnalyticsModule.h"
#include "analytics/PlayFabAnalyticService.h"
#include "analytics/publisher/EarlyMissionActivations.h"
#include "app/GameController.h"
#include "app/GameRoot.h"
#include "app/LifecycleModule.h"
#include "app/OfflineTimeService.h"
#include "app/SceneRootGame.h"
#include "app/UnusableFileWindow.h"
#include "core/CoreModule.h"
#include "data/BalanceModule.h"
#include "data/DataModule.h"
#include "data/save/SaveModule.h"
#include "debug/DebugModule.h"
#include "economy/EconomyModule.h"
#include "economy/MainScreenModule.h"
#include "events/LteModule.h"
#include "events/SeasonModule.h"
#include "events/airdrops/AirDropModule.h"
#include "events/specops/SpecOpsModule.h"
#include "guidance/BarsAndTooltipsModule.h"
#include "guidance/OptionsModule.h"
#include "guidance/TutorialsModule.h"
#include "guidance/language/LanguageSelectViews.h"
#include "guidance/toasts/ToastPresenter.h"
#include "model/UniverseModel.h"
#include "platform/account/PlayFabOnlineController.h"
#include "platform/ads/AdsModule.h"
#include "platform/assets/IAssetBundleService.h"
#include "platform/backend/PlayFabServerTime.h"
#include "progression/ProgressionModule.h"
#include "rewards/RewardsModule.h"
#include "runtime/Container.h"
#include "social/SocialModule.h"
#include "social/linking/LinkAccountModule.h"
#include "standins/billing/PretendBilling.h"
#include "standins/invites/ClipboardInvites.h"
#include "standins/signin/AchievementsList.h"
#include "standins/signin/RecoveryCodeChooser.h"
#include "standins/support/LocalSupportDesk.h"
#include "store/OffersModule.h"
#include "store/StoreModule.h"
#include "ui/effects/EffectsModule.h"
#include "ui/navigation/NavigationModule.h"
#include "ui/theme/ThemeModule.h"
#include "ui/widgets/ControlsModule.h"
#include "ui/widgets/ScreenAdaptation.h"

namespace Tovrik {

void RegisterModuleComponents()
{
    RegisterComponents<GameRoot, SceneRootGame, UnusableFileWindow>();
    RegisterThemeComponents();
    RegisterLanguageSelectComponents();
    RegisterOptionsComponents();
    RegisterLinkAccountComponents();
    RegisterSocialComponents();
    // The modals from `standins` are named class by class. A new one has to be added here as well
    // as bound below, because the two lists are separate.
    RegisterComponents<RecoveryCodeModal, InviteModal, AchievementsModal>();
    RegisterComponents<SupportFaqModal, SupportConversationModal>();
    RegisterComponents<ToastPresenter>();
    RegisterEffectComponents();
    RegisterControlComponents();
    RegisterNavigationComponents();
    RegisterDataComponents();
    RegisterEconomyComponents();
    RegisterMainScreenComponents();
    RegisterBarsAndTooltipsComponents();
    RegisterTutorialComponents();
    RegisterLteComponents();
    RegisterSeasonComponents();
    RegisterProgressionComponents();
    RegisterRewardsComponents();
    RegisterOffersComponents();
    RegisterAirDropComponents();
    RegisterAnalyticsComponents();
    RegisterSpecOpsComponents();
    RegisterStoreComponents();
    RegisterComponents<BillingSheet>();
    RegisterDebugComponents();
}

void BindModules(Container& container)
{
    // `Instance` takes a finished object, so the factory runs right now, during binding. The
    // `Singleton` lines leave the making to the container.
    container.Instance<IAssetBundleService>(AssetBundleServiceFactory::CreateInstance());
    // `OfflineTimeService` measures a pause by this source, and a request to it that fails ends in
    // a hard reboot.
    container.Singleton<IServerTimeSource, PlayFabServerTime>();
    // The universe comes from its static accessor, so the balance module is handed an object that
    // this container did not make.
    BindBalanceModule(container, UniverseModel::Instance());
    BindCoreModule(container);
    BindPlatformAd(container);
    // Bound for the phones that need it; nothing asks for it here, since it would resize the window.
    container.Singleton<AndroidHitBoxRefreshService>();
    BindThemeModule(container);
    BindLanguageSelect(container);
    BindOptionsModule(container);
    BindLinkAccountModule(container);
    BindSocialModule(container);
    container.Singleton<IInviteScreen, ClipboardInvites>();
    container.Singleton<IAchievementsScreen, AchievementsList>();
    BindNavigationModule(container);
    BindEffectsModule(container);
    BindSaveModule(container);
    BindDataModule(container);
    BindLifecycleModule(container);
    BindEconomyModule(container);
    BindMainScreenModule(container);
    BindBarsAndTooltipsModule(container);
    BindHints(container);
    BindLteModule(container);
    BindSeasonModule(container);
    BindProgressionModule(container);
    BindRewardsModule(container);
    BindOffersModule(container);
    BindAirDropModule(container);
    BindStoreModule(container);
    // The store's platform side is bound apart from `BindStoreModule`, so putting another in its
    // place changes this line, its include and the registration of `BillingSheet`, not the store
    // module.
    container.Singleton<IPlatformStoreExtension, PretendBilling>();
    BindSpecOpsModule(container);
    BindAnalyticsModule(container);
    // A single object has to see both the pause and the return, since it keeps the time of the
    // pause between them. Binding it does not start the watch; its `Initialize` does.
    container.Singleton<OfflineTimeService>();
    container.Singleton<GameController>();
    BindDebugModule(container);
}

void StartModules(Container& container)
{
    // The results are dropped on purpose: resolving is what creates the objects.
    // `PlayFabOnlineController` is bound as a singleton in `BindLifecycleModule`, under its own
    // type and no interface, so it is asked for by that type.
    container.Resolve<PlayFabOnlineController>();
    container.Resolve<PlayFabAnalyticService>();
    container.Resolve<EarlyMissionActivations>();
    StartOptionsModule(container);
}

} // namespace Tovrik
