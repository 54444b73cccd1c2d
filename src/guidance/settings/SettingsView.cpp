#include "guidance/settings/SettingsView.h"

#include "guidance/settings/SettingsViewModel.h"
#include "model/GameModel.h"
#include "model/social/SocialCommands.h"

namespace Tovrik {

void SettingsView::Start()
{
    const GameModel& model = *viewModel->Model;
    WireVolume(*sld_MusicVolume, SettingsViewModel::MUSIC, model.MusicVolume.Value());
    WireVolume(*sld_SfxVolume, SettingsViewModel::SFX, model.SfxVolume.Value());

    WireSwitch(*row_Notifications, viewModel->NotificationsOn(),
               [this](bool on) { viewModel->OnNotificationChanged(!on); });
    WireSwitch(*row_Quality, !model.LowQuality.Value(), [this](bool on) { viewModel->OnQualityChanged(on); });
    WireSwitch(*row_BatterySaver, model.BatterySaver.Value(),
               [this](bool on) { viewModel->OnBatterySaverChanged(on); });
    WireSwitch(*row_PhoneVibrate, model.PhoneVibrate.Value(),
               [this](bool on) { viewModel->OnAirDropVibrateChanged(on); });
    WireSwitch(*row_BuyOnePercent, model.BuyOnePercent.Value(),
               [this](bool on) { viewModel->OnBuyOnePercentChanged(on); });

    btn_LanguageSelect->Clicked().Subscribe([this] { OpenLanguageSelect(); }).AddTo(Lifetime());
    btn_CloseLanguageSelect->Clicked().Subscribe([this] { CloseLanguageSelect(); }).AddTo(Lifetime());
    btn_MoreGames->Clicked()
        .Subscribe([this] { spawnCrossPromoHubCommandHandler->Handle({}); })
        .AddTo(Lifetime());
    CloseLanguageSelect();
    Lifetime().OnEnd([visit = viewModel.Shared()] { visit->Dispose(); });
}

void SettingsView::WireVolume(Slider& slider, const char* key, float value)
{
    slider.SetValue(value);
    slider.ValueChanged()
        .Subscribe([this, key](float volume) { viewModel->OnVolumeChanged(key, volume); })
        .AddTo(Lifetime());
}

void SettingsView::WireSwitch(const SceneObject& row, bool on, std::function<void(bool)> onChanged)
{
    row.Find(on ? "tgl_On" : "tgl_Off")->Require<Toggle>()->SetIsOn(true);
    row.Find("tgl_On")->Require<Toggle>()->ValueChanged().Subscribe(std::move(onChanged)).AddTo(Lifetime());
}

} // namespace Tovrik
