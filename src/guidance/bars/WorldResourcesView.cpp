/*
 * Builds the data behind three resource counters and a rate text, then ties it to the widgets. The
 * view model's constructor reads ids from the balance, looks up icons, amounts and the primary
 * generator, and keeps the rate text up to date. The view's Start then copies the icons once and
 * binds the live values, so icons do not follow later changes while amounts, progress and rate do.
 */
#include "guidance/bars/WorldResourcesView.h"

#include "core/NumberFormat.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

#include <cmath>

namespace Tovrik {

WorldResourcesViewModel::WorldResourcesViewModel(std::shared_ptr<GameModel> gameModel,
                                                 std::shared_ptr<BalanceModel> balanceModel,
                                                 std::shared_ptr<IconService> iconService)
    : WorldPrimaryResourceId(balanceModel->MiscBalance.PrimaryResourceId),
      WorldSoftCurrencyResourceId(balanceModel->MiscBalance.SoftCurrencyId)
{
    const auto gold = Resources::GetByCurrency(GoldResourceId);
    WorldPrimaryResourceIcon = iconService->GetIcon(WorldPrimaryResourceId);
    WorldSoftCurrencyIcon = iconService->GetIcon(WorldSoftCurrencyResourceId);
    GoldIcon = iconService->GetIcon(gold);
    WorldPrimaryResReactiveProp = *gameModel->Resources->ById(WorldPrimaryResourceId);
    WorldSoftCurrencyResReactiveProp = *gameModel->Resources->ById(WorldSoftCurrencyResourceId);
    GoldResReactiveProp = *gameModel->Resources->At(gold);

    const auto generator = gameModel->GeneratorCollection->Get(balanceModel->MiscBalance.PrimaryGeneratorId);
    WorldPrimaryGenPercentCompletedReactiveProp = generator->PercentageCompleted();
    // The localization signal is among the sources because the result is a finished text: a change
    // of language must rebuild it even when yield and time stand still.
    WhenAny(generator->YieldAmount(), generator->RealCompletionTime().Changes(),
            LocalizationService::Instance()->LocalizationChangedSecond())
        .Subscribe([this, generator] {
            // Yield per run over the run's real duration, rounded down: 25 in 4 seconds is 6.25
            // and shows as 6, while 1 in 2 seconds shows as 0.
            const double rate = generator->YieldAmount().Value() / generator->RealCompletionTime().Value();
            ComradePerSecond.Set(
                TranslateFormat("topbar.primaryres.perseclabel", CurrencyString(std::floor(rate))));
        })
        .AddTo(compositeDisposable);
}

void WorldResourcesView::Start()
{
    img_WorldPrimaryResourceIcon->SetSprite(viewModel->WorldPrimaryResourceIcon);
    img_WorldSoftCurrencyIcon->SetSprite(viewModel->WorldSoftCurrencyIcon);
    img_GoldIcon->SetSprite(viewModel->GoldIcon);
    viewModel->WorldPrimaryGenPercentCompletedReactiveProp.BindTo(slider_WorldPrimaryResGenProgressFill)
        .AddTo(Lifetime());
    // The id goes along with the amount because ApplyOffset and ConsumeOffsets address counters by
    // resource id; the two must belong to the same resource.
    worldPrimaryResOffsetPresenter->SetResource(viewModel->WorldPrimaryResourceId,
                                                viewModel->WorldPrimaryResReactiveProp);
    worldSoftCurrencyResOffsetPresenter->SetResource(viewModel->WorldSoftCurrencyResourceId,
                                                     viewModel->WorldSoftCurrencyResReactiveProp);
    goldResOffsetPresenter->SetResource(viewModel->GoldResourceId, viewModel->GoldResReactiveProp);
    viewModel->ComradePerSecond.BindTo(txt_PrimaryResPerSecond).AddTo(Lifetime());
}

} // namespace Tovrik
