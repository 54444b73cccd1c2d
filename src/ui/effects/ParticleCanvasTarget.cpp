/*
 * Lets a burst find its target by id and shows the arrival there. Register and Unregister keep a
 * shared map of targets, which TryGetTarget searches. Animate plays a spark that sets off an
 * energy burst when it ends, shows the text and bounces the object. The text either floats in
 * textArea through gains, which adds up amounts, or drops from the target on a label from
 * textPool.
 */
#include "ui/effects/ParticleCanvasTarget.h"

#include "core/NumberFormat.h"
#include "engine/ObjectTweens.h"
#include "engine/PackagedResources.h"
#include "ui/effects/SpriteAnimatorCallbackView.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Tovrik {
namespace {

constexpr float TEXT_DROP = 60;

/// The targets of each id, the latest last.
std::map<std::string, std::vector<Handle<ParticleCanvasTarget>>>& RegisteredTargets()
{
    // Built on first use, so it is ready however early a target registers.
    static std::map<std::string, std::vector<Handle<ParticleCanvasTarget>>> targets;
    return targets;
}

} // namespace

ParticleCanvasSparkSettings ParticleCanvasSparkSettings::Load(std::string_view name)
{
    const std::optional<std::string> text =
        PackagedResources::LoadText("Data/Particles/" + std::string(name));
    if (!text)
        throw SceneError(Format("There is no particle package [{0}]", name));
    const auto json = nlohmann::json::parse(*text);
    // Both templates must be named, or at() throws. The colour style may be absent and is then an
    // empty string.
    return {Template::Require(json.at("Spark").get<std::string>()),
            Template::Require(json.at("EnergyBurst").get<std::string>()),
            {{json.value("TextColorStyle", std::string())}}};
}

ParticleCanvasSparkSettings ParticleCanvasSparkSettings::FromValue(const Value& value)
{
    const auto name = value.As<std::string>();
    return name.empty() ? ParticleCanvasSparkSettings{} : Load(name);
}

Handle<ParticleCanvasTarget> ParticleCanvasTarget::TryGetTarget(const std::string& id)
{
    const auto found = RegisteredTargets().find(id);
    // back() needs a list that is not empty. Unregister keeps it so by erasing an id together with
    // its last target.
    return found == RegisteredTargets().end() ? nullptr : found->second.back();
}

void ParticleCanvasTarget::Register(const std::string& id)
{
    // Copied first, because id may refer to the string in registeredId, which Unregister resets.
    std::string wanted = id;
    // A target stands under one id at a time. Registering again under the same id makes it the
    // latest.
    Unregister();
    RegisteredTargets()[wanted].push_back(this);
    registeredId = std::move(wanted);
}

void ParticleCanvasTarget::Unregister()
{
    if (!registeredId)
        return;
    auto& namesakes = RegisteredTargets()[*registeredId];
    // Removed wherever it stands in the list. If it was the latest, the one registered before it
    // answers to the id again.
    std::erase(namesakes, Handle(this));
    if (namesakes.empty())
        RegisteredTargets().erase(*registeredId);
    registeredId.reset();
}

void ParticleCanvasTarget::OnCreated()
{
    if (registerOnAwake && !Id->empty())
        Register(Id);
}

void ParticleCanvasTarget::Animate(const std::optional<std::string>& text, std::optional<double> amount)
{
    // A hidden target would keep its spark until it is next shown, long after the reward.
    if (!*AnimationPackage || !Object().IsActive())
        return;
    PlaySpark();
    // An empty Text setting means no text at all, even where there is a textArea.
    if (text && !Text->empty() && textArea)
        ShowInArea(*text, amount);
    else if (text && !Text->empty())
        ShowText(*text);
    // A punch that still runs is left to finish, so quick arrivals do not start another from a
    // scale that is already off.
    if (!bounce.IsActive())
        bounce = TweenPunchScale(Object(), {0.2f, 0.2f}, 1.75f, 4, 0.5f);
}

void ParticleCanvasTarget::PlaySpark()
{
    // Both effects are made once and reused, so the subscription is also made only once.
    if (!spark) {
        spark = MakeEffect(AnimationPackage->Spark, "ParticleCanvasTargetSpark");
        spark->Require<SpriteAnimatorCallbackView>()
            ->OnAnimationComplete()
            .Subscribe([this] { energy->SetActive(true); })
            .AddTo(Lifetime());
    }
    if (!energy) {
        energy = MakeEffect(AnimationPackage->EnergyBurst, "ParticleCanvasTargetEnergy");
        if (sortingLayerOverride >= 0)
            energy->SetSortingOrder(sortingLayerOverride);
    } else if (const Image* original = AnimationPackage->EnergyBurst.Peek<Image>()) {
        // The package may have been changed since the copy was made.
        energy->Require<Image>()->SetColor(original->GetColor());
    }
    // Shown last, since the end of its animation activates energy, which has to exist by then.
    spark->SetActive(true);
}

Handle<SceneObject> ParticleCanvasTarget::MakeEffect(const Template& source, std::string_view name)
{
    Handle<SceneObject> effect = source.Instantiate(Object());
    effect->SetName(name);
    // Starts hidden, so that the energy is not seen before the spark has ended.
    effect->SetActive(false);
    effect->SetAnchoredPosition({});
    return effect;
}

void ParticleCanvasTarget::ShowText(const std::string& text)
{
    const ThemedTextColorStyle& style = AnimationPackage->TextColorStyle;
    const Handle<Label> label = TakeText();
    const Handle<SceneObject> object = label->Object();
    // A reused label was left lowered by TEXT_DROP and faded out, so its place and opacity are set
    // back before it shows.
    object->SetAnchoredPosition({xOffset, 0});
    object->SetGroupAlpha(0);
    object->SetActive(true);
    label->SetText(text);
    RichTextThemeExtensions::SetColorsFromTheme(*label, style ? style.GetThemedTextColor()
                                                              : TovrikColors::DefaultRootTextWhite);

    // One half fades in and the other out, while the drop inserted at 0 runs through both.
    constexpr float FADE_TIME = TEXT_ANIMATION_DURATION / 2;
    Sequence(Lifetime())
        .Append(TweenFade(object, 1, FADE_TIME).SetEase(Ease::Linear))
        .Append(TweenFade(object, 0, FADE_TIME).SetEase(Ease::Linear))
        .Insert(0, TweenAnchoredY(object, -TEXT_DROP, TEXT_ANIMATION_DURATION).SetEase(Ease::OutBack))
        .OnComplete([this, label] {
            label->SetActive(false);
            textPool->Release(label);
        });
}

void ParticleCanvasTarget::ShowInArea(const std::string& text, std::optional<double> amount)
{
    // Holds text by reference, which is enough because gains uses the formatter only during Show
    // and does not keep it.
    const ThemedTextColorStyle& style = AnimationPackage->TextColorStyle;
    // A text without its amount takes the place of the one that floats.
    const FloatingGains::Formatter format = [&text, amount](double sum) {
        return amount ? "+" + NumberFormat::Convert(sum) : text;
    };
    // Every arrival has the same kind, so a new one joins or replaces the label that floats and
    // two never stand side by side.
    const Handle<Label> label = gains.Show(textArea, "gain", amount.value_or(0), format, textSize);
    RichTextThemeExtensions::SetColorsFromTheme(*label, style ? style.GetThemedTextColor()
                                                              : TovrikColors::DefaultRootTextWhite);
}

Handle<Label> ParticleCanvasTarget::TakeText()
{
    if (!textPool) {
        const auto prepare = [this](Handle<Label> label) {
            label->Object().SetName("ParticleCanvasTargetText");
            // One above the energy burst, so the text is not covered: an override of 5 puts the
            // energy at 5 and the text at 6. A negative one leaves both as their templates have
            // them.
            if (sortingLayerOverride >= 0)
                label->Object().SetSortingOrder(sortingLayerOverride + 1);
        };
        textPool.emplace(Template::Require(*Text), nullptr, nullptr, prepare).SetParent(Object());
    }
    return textPool->Get();
}

} // namespace Tovrik
