/*
 * Shows the day's gifts on a fixed set of cards, each bound to one item view model, with a line
 * for the time until the next gifts. A new list rewires the cards that are already there instead
 * of creating any.
 */
#include "events/gifts/views/DailyGiftsView.h"

#include "core/NumberFormat.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void DailyGiftsItemView::WireData(std::shared_ptr<DailyGiftItemViewModel> gift)
{
    // Drops the bindings to the previous gift, or the card would go on showing its changes and one
    // click would run both claims.
    bindings.Clear();
    viewModel = std::move(gift);
    reward->Wire(viewModel->RewardIcon, viewModel->Reward, "researcher.rarity.{0}.description");
    const RewardModel& paid = viewModel->Points;
    points->Wire(viewModel->PointsIcon, paid.Reward, paid.RewardId, CurrencyString(paid.Value));
    txt_Name->SetText(viewModel->RewardDesc);
    viewModel->CurrentState.Subscribe([this](DailyGiftItemViewModel::State state) { ShowState(state); })
        .AddTo(bindings);
    viewModel->TimeRemaining.BindTo(txt_Timer).AddTo(bindings);
    btn_Claim->Clicked().Subscribe(viewModel->Claim).AddTo(bindings);
}

void DailyGiftsItemView::ShowState(DailyGiftItemViewModel::State state)
{
    using State = DailyGiftItemViewModel::State;
    go_Locked->SetActive(state == State::Locked);
    pill_Timer->SetActive(state == State::Countdown);
    btn_Claim->SetActive(state == State::Claimable);
    go_Claimed->SetActive(state == State::Claimed);
    // The name gives way to the timer while the gift counts down.
    txt_Name->SetActive(state != State::Countdown);
}

void DailyGiftsView::Start()
{
    viewModel->OnItemViewModelsChanged
        .Subscribe([this](const DailyGiftsViewModel::Items& gifts) {
            // With three cards and two gifts the third card is hidden; gifts beyond the number of
            // cards are not shown.
            for (std::size_t i = 0; i < cards.size(); ++i) {
                cards[i]->SetActive(i < gifts.size());
                if (i < gifts.size())
                    cards[i]->WireData(gifts[i]);
            }
        })
        .AddTo(Lifetime());
    viewModel->TimerShowing.BindToActive(txt_NextGifts).AddTo(Lifetime());
    viewModel->TimeToResetRewards
        .Select([](const std::string& time) { return TranslateFormat("new.with.time", time); })
        .BindTo(txt_NextGifts)
        .AddTo(Lifetime());
}

} // namespace Tovrik
