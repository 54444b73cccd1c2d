#include "progression/views/BadgeViews.h"

#include "engine/TextCase.h"
#include "engine/widgets/Toggle.h"
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/progression/ConditionModel.h"
#include "runtime/Combine.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"

namespace Tovrik {

void BadgeView::UpdateView(int count, int enabledThreshold)
{
    if (count == previousCount)
        return;
    previousCount = count;
    SetActive(count > enabledThreshold);
    txt_BadgeCount->SetText(count < 1000 ? std::to_string(count) : "999+");
}

void BadgeView::UpdateView(const std::string& text, Color color)
{
    txt_BadgeCount->SetText(text);
    txt_BadgeCount->SetColor(color);
}

void GeneratorObjectiveBadgeView::OnCreated()
{
    Value.Subscribe([this](int count) { UpdateView(count); }).AddTo(Lifetime());
    Object()
        .Clicked()
        .Subscribe([this] {
            if (OnClick)
                OnClick();
        })
        .AddTo(Lifetime());
}

void IndustryBadgeView::WireData(const std::shared_ptr<IndustryModel>& industry)
{
    const auto recount = [this, industry] {
        UpdateView(static_cast<int>(std::ranges::count_if(industry->Generators, [](const auto& generator) {
            return generator->ObjectiveReward &&
                   generator->ObjectiveLevelReached.Value() > generator->ObjectiveLevelClaimed.Value();
        })));
    };
    wiring.Clear();
    for (const auto& generator : industry->Generators)
        WhenAny(generator->ObjectiveLevelReached.Changes(), generator->ObjectiveLevelClaimed.Changes())
            .Subscribe(recount)
            .AddTo(wiring);
    recount();
}

void IndustryReadyBadgeView::WireData(std::shared_ptr<IndustryModel> newIndustry, Handle<Toggle> newTab,
                                      std::shared_ptr<GameModel> game)
{
    industry = std::move(newIndustry);
    tab = std::move(newTab);
    gameModel = std::move(game);
    wiring.Clear();
    UpdateActive(false);
    wasLocked = industry->UnlockedState.Value() == UnlockState::Unlocked;
    if (wasLocked)
        WatchFirstGenerator();
    else
        WatchIndustry();
}

void IndustryReadyBadgeView::WatchIndustry()
{
    // Affordable says nothing while the tab stays shut until a higher rank.
    CombineLatest(
        [cost = industry->UnlockCostResourceQty](double amount, bool interactive) {
            return interactive && cost <= amount;
        },
        static_cast<const Observable<double>&>(*gameModel->Resources->ById(industry->UnlockCostResourceId)),
        static_cast<const Observable<bool>&>(industry->Interactive))
        .Subscribe([this](bool ready) { UpdateActive(ready); })
        .AddTo(wiring);
    industry->UnlockedState.First([](UnlockState state) { return state == UnlockState::Unlocked; })
        .Subscribe([this] {
            wiring.Clear();
            WatchFirstGenerator();
            UpdateActive(false);
        })
        .AddTo(wiring);
}

void IndustryReadyBadgeView::WatchFirstGenerator()
{
    // After a rank-up an industry's first generator waits for the resource that once bought the industry.
    const auto first = std::ranges::find_if(
        industry->Generators, [key = ToLower(industry->UnlockCostResourceId)](const auto& each) {
            return each->UnlockCondition && each->UnlockCondition->ConditionId == key;
        });
    if (first == industry->Generators.end() || (*first)->QtyOwned().Value() > 1)
        return;

    (*first)
        ->Unlocked
        .Subscribe([this](UnlockState state) {
            if (HasFlag(state, UnlockState::Locked)) {
                wasLocked = true;
                UpdateActive(false);
            } else if (HasFlag(state, UnlockState::Unlocked)) {
                const auto& inView = gameModel->ActiveIndustry.Value();
                if (std::exchange(wasLocked, false) && !(inView && inView->Id == industry->Id))
                    UpdateActive(true);
            }
        })
        .AddTo(wiring);
    tab->PointerClicked().Subscribe([this] { UpdateActive(false); }).AddTo(wiring);
}

void TradeBadgeView::Start()
{
    for (const auto& trade : *gameModel->TradeCollection)
        gameModel->Resources->At(trade->Resource)
            ->Changes()
            .Subscribe([this] { Recount(); })
            .AddTo(Lifetime());
    MessageBroker::Default()->Receive<TradeEvent>().Subscribe([this] { Recount(); }).AddTo(Lifetime());
    Recount();
}

void TradeBadgeView::Recount()
{
    int levels = 0;
    for (const auto& trade : *gameModel->TradeCollection) {
        const double onHand = gameModel->Resources->At(trade->Resource)->Value();
        levels = SaturatingAdd(levels, trade->CalculateAffordableAmount(onHand));
    }
    UpdateView(levels);
}

} // namespace Tovrik
