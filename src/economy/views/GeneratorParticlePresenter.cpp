#include "economy/views/GeneratorParticlePresenter.h"

#include "core/NumberFormat.h"
#include "model/BalanceModel.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "runtime/Format.h"
#include "runtime/MessageBroker.h"
#include "runtime/Rounding.h"
#include "ui/effects/ParticleCanvas.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

namespace Tovrik {

void GeneratorParticlePresenter::Setup(std::shared_ptr<GeneratorModel> model, Handle<SceneObject> target)
{
    disposables.Clear();
    gains.Clear();
    generator = std::move(model);
    area = std::move(target);
    if (!generator)
        return;
    if (!pool->Labels)
        pool->Labels.emplace(*yieldParticle, nullptr, [](Handle<Label> label) { label->SetActive(false); });

    const auto& broker = MessageBroker::Default();
    broker->Receive<GeneratorCompleteEvent>()
        .Where([this](const GeneratorCompleteEvent& event) {
            return event.Generator->Generate.Resource == generator->ResourceType &&
                   !event.Generator->AtMinimumRealTimePrecision().Value();
        })
        .Subscribe([this](const GeneratorCompleteEvent& event) {
            if (event.CriticalHit)
                CreateTextParticle("critical", "+", event.TotalYield, CRITICAL_FONT_SIZE,
                                   TovrikColors::EpicTextColor);
            else
                CreateTextParticle("gain", "+", event.TotalYield, BASE_FONT_SIZE,
                                   TovrikColors::GreenTextColor);
        })
        .AddTo(disposables);
    broker->Receive<GeneratorBuyEvent>()
        .Subscribe([this](const GeneratorBuyEvent& event) { OnAnyPurchase(event); })
        .AddTo(disposables);
}

void GeneratorParticlePresenter::OnAnyPurchase(const GeneratorBuyEvent& event)
{
    if (event.Generator->Cost.ContainsResource(generator->ResourceType)) {
        const double spent =
            event.Generator->Cost.GetByResource(generator->ResourceType).DiscountedCost() * event.Qty;
        CreateTextParticle("spent", "-", spent, BASE_FONT_SIZE, TovrikColors::WarningTextColor);
    }
    if (event.Generator == generator)
        CreateTextParticle("bought", "+", event.Qty, BASE_FONT_SIZE, TovrikColors::GreenTextColor);
}

void GeneratorParticlePresenter::CreateTextParticle(const std::string& kind, const std::string& sign,
                                                    double amount, float fontSize, const TextColorPtr& color)
{
    if (!Object().IsActive() || !area)
        return;
    const auto format = [&sign](double sum) { return sign + CurrencyString(sum); };
    // A low row makes every text smaller, and the critical yield stays the larger.
    const Handle<Label> label = gains.Show(area, kind, amount, format, fontSize, CRITICAL_FONT_SIZE);
    RichTextThemeExtensions::SetColorsFromTheme(*label, color);
}

Handle<Label> GeneratorParticlePresenter::TakeLabel()
{
    // The pool is shared by all rows: a label comes back in the row that last used it.
    const Handle<Label> label = pool->Labels->SetParent(Object()).Get();
    label->Object().SetParent(Object());
    return label;
}

CreateResourceParticlesCommandHandler::CreateResourceParticlesCommandHandler(
    std::shared_ptr<IconService> iconService, std::shared_ptr<BalanceModel> balanceModel)
    : iconService(std::move(iconService)), balanceModel(std::move(balanceModel))
{}

void CreateResourceParticlesCommandHandler::Handle(const CreateResourceParticlesCommand& command)
{
    const auto fly = [&](const RewardModel& reward, const Route& route) {
        ParticleCanvas::CreateInstance()
            ->Init(iconService->GetIcon(route.Icon))
            .SetStartTarget(command.StartTarget)
            .SetEndTarget(route.Target)
            .SetParticleCount(RoundToInt(std::min<double>(reward.Value, MAX_PARTICLE_COUNT)))
            .SetRewardAmount(reward.Value)
            .Animate();
    };
    for (const RewardModel& reward : command.ResourceRewards)
        fly(reward, RouteOfResource(reward.RewardId));
    for (const RewardModel& reward : command.VirtualCurrencyRewards)
        fly(reward, reward.RewardId == "GO" ? RouteOfResource(ResourceConstants::GOLD_ID) : Route{});
}

CreateResourceParticlesCommandHandler::Route
CreateResourceParticlesCommandHandler::RouteOfResource(const std::string& id) const
{
    using Targets = ParticleCanvas::Targets;
    const MiscBalance& misc = balanceModel->MiscBalance;
    if (id == misc.PrimaryResourceId)
        return {id, Targets::TOP_BAR_COMRADE};
    if (id == misc.SoftCurrencyId || id == "SC")
        return {misc.SoftCurrencyId, Targets::TOP_BAR_SCIENCE};
    if (id == ResourceConstants::GOLD_ID)
        return {id, Targets::TOP_BAR_GOLD};
    return {id, Format(Targets::INDUSTRY_BAR_FORMATTING, id)};
}

} // namespace Tovrik
