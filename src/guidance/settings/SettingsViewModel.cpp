#include "guidance/settings/SettingsViewModel.h"

#include "guidance/reminders/NotificationService.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/guidance/GuidanceEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

bool IsMuted(float volume)
{
    return volume <= SettingsViewModel::MINIMUM_VALUE_TO_CONSIDER_MUTED;
}

} // namespace

SettingsViewModel::SettingsViewModel(std::shared_ptr<GameModel> model,
                                     std::shared_ptr<UniverseModel> universe)
    : Model(std::move(model)), universe(std::move(universe)), musicMuted(IsMuted(Model->MusicVolume.Value())),
      sfxMuted(IsMuted(Model->SfxVolume.Value()))
{}

bool SettingsViewModel::NotificationsOn()
{
    if (!universe->EvergreenGameModel->Flags.ContainsKey(NotificationService::MUTED_FLAG))
        OnNotificationChanged(false);
    return universe->GetEvergreenFlag(NotificationService::MUTED_FLAG) == 0;
}

void SettingsViewModel::OnVolumeChanged(const std::string& key, float value)
{
    if (key == MUSIC)
        Model->MusicVolume.Set(value);
    else if (key == SFX)
        Model->SfxVolume.Set(value);
}

void SettingsViewModel::OnNotificationChanged(bool muted)
{
    universe->SetEvergreenFlag(NotificationService::MUTED_FLAG, muted ? 1 : 0);
}

void SettingsViewModel::OnQualityChanged(bool isHighQuality)
{
    Model->LowQuality.Set(!isHighQuality);
}

void SettingsViewModel::OnBatterySaverChanged(bool on)
{
    Model->BatterySaver.Set(on);
}

void SettingsViewModel::OnAirDropVibrateChanged(bool on)
{
    Model->PhoneVibrate.Set(on);
}

void SettingsViewModel::OnBuyOnePercentChanged(bool on)
{
    Model->BuyOnePercent.Set(on);
}

void SettingsViewModel::Dispose()
{
    SendEventIfMuteStatusChanged(MUSIC, musicMuted, Model->MusicVolume.Value());
    SendEventIfMuteStatusChanged(SFX, sfxMuted, Model->SfxVolume.Value());
}

void SettingsViewModel::SendEventIfMuteStatusChanged(const char* key, bool previouslyMuted,
                                                     float currentValue)
{
    if (previouslyMuted != IsMuted(currentValue))
        MessageBroker::Default()->Publish(MuteEvent{key, IsMuted(currentValue)});
}

} // namespace Tovrik
