#include "economy/views/HarbourView.h"

#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "runtime/Combine.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {
namespace {

/// The rank from which each picture of the lights shows.
constexpr std::array LIGHT_STEPS{1, 2, 4, 8, 15, 30};

} // namespace

void HarbourView::Start()
{
    const bool town = gameModel->BalanceType == BalanceType::Evergreen;
    Object().SetProperty("layered", town);
    img_Sky->SetSprite(ThemeService::Instance().GetSprite(town ? "harbour-sky" : "harbour"));
    if (!town)
        return;

    gameModel->Rank
        .Select([](const std::shared_ptr<RankModel>& rank) {
            const auto step =
                std::ranges::count_if(LIGHT_STEPS, [&](int from) { return from <= rank->Rank; });
            return ThemeService::Instance().GetSprite("harbour-lights-" + std::to_string(step));
        })
        .BindTo(img_Lights)
        .AddTo(Lifetime());
    CombineLatest([](bool low, bool saving) { return !low && !saving; }, gameModel->LowQuality,
                  gameModel->BatterySaver)
        .Subscribe([this](bool animated) { Object().SetProperty("animated", animated); })
        .AddTo(Lifetime());
}

} // namespace Tovrik
