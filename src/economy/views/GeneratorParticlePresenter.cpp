#include "economy/views/GeneratorParticlePresenter.h"

#include "core/NumberFormat.h"
#include "engine/EngineRandom.h"
#include "engine/Tween.h"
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
    generator = std::move(model);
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
        .Subscribe([this, target](const GeneratorCompleteEvent& event) {
            CreateTextParticle("+" + CurrencyString(event.TotalYield),
                               event.CriticalHit ? CRITICAL_FONT_SIZE : BASE_FONT_SIZE,
                               event.CriticalHit ? TovrikColors::EpicTextColor : TovrikColors::GreenTextColor,
                               *target);
        })
        .AddTo(disposables);
    broker->Receive<GeneratorBuyEvent>()
        .Subscribe([this, target](const GeneratorBuyEvent& event) { OnAnyPurchase(event, *target); })
        .AddTo(disposables);
}

void GeneratorParticlePresenter::OnAnyPurchase(const GeneratorBuyEvent& event, const SceneObject& target)
{
    if (event.Generator->Cost.ContainsResource(generator->ResourceType)) {
        const double spent =
            event.Generator->Cost.GetByResource(generator->ResourceType).DiscountedCost() * event.Qty;
        CreateTextParticle("-" + CurrencyString(spent), BASE_FONT_SIZE, TovrikColors::WarningTextColor,
                           target);
    }
    if (event.Generator == generator)
        CreateTextParticle("+" + CurrencyString(event.Qty), BASE_FONT_SIZE, TovrikColors::GreenTextColor,
                           target);
}

void GeneratorParticlePresenter::CreateTextParticle(const std::string& text, float fontSize,
                                                    const TextColorPtr& color, const SceneObject& target)
{
    if (!Object().IsActive())
        return;
    const Handle<Label> label = pool->Labels->SetParent(Object()).Get();
    label->SetText(text);
    label->SetFontSize(fontSize);
    RichTextThemeExtensions::SetColorsFromTheme(*label, color);
    label->Object().SetParent(Object());
    label->SetActive(true);

    const float drift = EngineRandom::Range(-target.Width(), target.Width());
    const auto show = [label, drift](double seconds) {
        const float moved = std::min(1.0f, static_cast<float>(seconds) / PARTICLE_DURATION);
        label->Object().SetLocalPosition(
            {drift * EaseValue(Ease::OutQuad, moved), END_POINT_Y * EaseValue(Ease::OutBack, moved)});
        label->Object().SetGroupAlpha(1 - static_cast<float>(seconds) / FADE_DURATION);
    };
    show(0);
    Tweens::Number(label->Lifetime(), 0, FADE_DURATION, FADE_DURATION, show)
        .SetEase(Ease::Linear)
        .OnComplete([label, shared = pool.Shared()] { shared->Labels->Release(label); });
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
