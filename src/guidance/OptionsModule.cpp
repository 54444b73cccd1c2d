#include "guidance/OptionsModule.h"

#include "guidance/news/NewsService.h"
#include "guidance/news/NewsViews.h"
#include "guidance/reminders/NotificationService.h"
#include "guidance/reminders/RateModal.h"
#include "guidance/reminders/RateUsService.h"
#include "guidance/settings/ConnectViews.h"
#include "guidance/settings/DeviceSettings.h"
#include "guidance/settings/OptionsModal.h"
#include "guidance/settings/SettingsView.h"
#include "guidance/settings/SettingsViewModel.h"

namespace Tovrik {

void BindOptionsModule(Container& container)
{
    container.Singleton<NewsService>();
    container.Singleton<QualityService>();
    container.Singleton<BatterySaverService>();
    container.Singleton<RateUsService>();
    container.Singleton<NotificationService>();
    container.PerInjection<SettingsViewModel>();
}

void StartOptionsModule(Container& container)
{
    container.Resolve<QualityService>();
    container.Resolve<BatterySaverService>();
}

void RegisterOptionsComponents()
{
    RegisterComponents<ConnectPresenter, ConnectRewardsIndicatorView, NewsItemView, NewsView, OptionsModal,
                       RateModal, SettingsView>();
}

} // namespace Tovrik
