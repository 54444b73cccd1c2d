#include "guidance/bars/ResourceQuantityOffsetPresenter.h"

#include "core/NumberFormat.h"
#include "engine/Tween.h"
#include "runtime/Combine.h"

#include <map>
#include <numeric>

namespace Tovrik {
namespace {

struct OffsetActionContainer {
    Subject<double> OffsetAmount;
    Subject<Unit> ConsumeOffset;
};

OffsetActionContainer& OffsetsOf(const std::string& resourceId)
{
    static std::map<std::string, OffsetActionContainer> offsets;
    return offsets[resourceId];
}

} // namespace

void ResourceQuantityOffsetPresenter::SetResource(const std::string& resourceId,
                                                  const Observable<double>& amountOnHand)
{
    OffsetActionContainer& offsets = OffsetsOf(resourceId);
    offsets.OffsetAmount
        .Subscribe([this](double amount) {
            pendingOffsets += amount;
            UpdateOffset();
        })
        .AddTo(Lifetime());
    offsets.ConsumeOffset.Subscribe([this] { Consume(); }).AddTo(Lifetime());
    CombineLatest([](double onHand, double offset) { return CurrencyString(onHand - offset); }, amountOnHand,
                  offsetAmount)
        .BindTo(text)
        .AddTo(Lifetime());
}

void ResourceQuantityOffsetPresenter::ApplyOffset(const std::string& resourceId, double amount)
{
    OffsetsOf(resourceId).OffsetAmount.OnNext(amount);
}

void ResourceQuantityOffsetPresenter::ConsumeOffsets(const std::string& resourceId)
{
    OffsetsOf(resourceId).ConsumeOffset.OnNext({});
}

void ResourceQuantityOffsetPresenter::Consume()
{
    if (pendingOffsets <= 0)
        return;
    const auto rest = draining.insert(draining.end(), std::exchange(pendingOffsets, 0));
    Tweens::Number(Lifetime(), *rest, 0, TIME_TO_COMPLETE_ANIMATION,
                   [this, rest](double value) {
                       *rest = value;
                       UpdateOffset();
                   })
        .SetEase(Ease::Linear)
        .OnComplete([this, rest] { draining.erase(rest); });
}

// Summed afresh each time, so that no rounding error is left on the counter.
void ResourceQuantityOffsetPresenter::UpdateOffset()
{
    offsetAmount.Set(std::accumulate(draining.begin(), draining.end(), pendingOffsets));
}

} // namespace Tovrik
