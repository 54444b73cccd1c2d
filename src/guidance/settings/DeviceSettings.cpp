#include "guidance/settings/DeviceSettings.h"

#include "engine/Screen.h"
#include "model/GameModel.h"

namespace Tovrik {
namespace {

constexpr float LOW_QUALITY_SCALE = 0.5f;
constexpr int NORMAL_FRAME_RATE = 60;
constexpr int SAVING_FRAME_RATE = 30;

} // namespace

QualityService::QualityService(std::shared_ptr<GameModel> gameModel)
    : subscription(gameModel->LowQuality.Subscribe(OnLowQualityChanged))
{}

void QualityService::OnLowQualityChanged(bool lowQuality)
{
    Screen::SetRenderScale(lowQuality ? LOW_QUALITY_SCALE : 1);
}

BatterySaverService::BatterySaverService(std::shared_ptr<GameModel> gameModel)
    : subscription(gameModel->BatterySaver.Subscribe(OnBatterySaverChanged))
{}

void BatterySaverService::OnBatterySaverChanged(bool on)
{
    Screen::SetFrameCap(on ? SAVING_FRAME_RATE : NORMAL_FRAME_RATE);
}

} // namespace Tovrik
