/*
 * Ties labels and dropdowns to the language. Text is written once on creation and again in the
 * first phase of each language change, while fonts arrive separately as replayed events. Each
 * subscription ends with its component's lifetime or the one passed in.
 */
#include "ui/localization/LocalizedText.h"

#include "core/ReplayBroker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "model/ui/UiEvents.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void FollowLanguageFont(Handle<Label> label, Lifetime& lifetime)
{
    // Only a reference font has a role, so it is remembered for the way back from another script.
    struct Fonts {
        std::string Reference;
        std::string Applied;
    };
    // A font that differs from the last applied one was set by someone else and becomes the new
    // reference. If A was turned into B, the next event finds B, keeps A as the reference and maps
    // A again; if it finds C instead, C is mapped from then on.
    ReplayBroker::Default()
        ->Receive<FontChangeEvent>()
        .Subscribe([label, fonts = std::make_shared<Fonts>()](const FontChangeEvent& change) {
            const std::string current = label->FontName();
            if (current != fonts->Applied)
                fonts->Reference = current;
            fonts->Applied = change.GetFontAsset(fonts->Reference);
            if (fonts->Applied != current)
                label->SetFont(fonts->Applied);
        })
        .AddTo(lifetime);
}

void LocalizationBase::SetToken(std::string replacement)
{
    token = std::move(replacement);
    OnLanguageChanged();
}

void LocalizationBase::OnCreated()
{
    // The subject tells only of later changes, so the present language is written here first.
    OnLanguageChanged();
    LocalizationService::Instance()
        ->LocalizationChangedFirst()
        .Subscribe([this] { OnLanguageChanged(); })
        .AddTo(Lifetime());
}

void LocalizedText::OnCreated()
{
    LocalizationBase::OnCreated();
    FollowLanguageFont(Require<Label>(), Lifetime());
}

void LocalizedText::OnLanguageChanged()
{
    if (!token->empty())
        Require<Label>()->SetText(LocalizationService::Instance()->TranslateToken(*token));
}

void LocalizedDropdown::OnLanguageChanged()
{
    const Handle<Dropdown> dropdown = Require<Dropdown>();
    std::vector<std::string> options = dropdown->Options();
    // The dropdown's existing options only give the count; their texts are replaced.
    for (std::size_t index = 0; index < options.size(); ++index)
        options[index] = LocalizationService::Instance()->TranslateToken(*token + std::to_string(index));
    dropdown->SetOptions(options);
}

void LocalizationIgnore::OnCreated()
{
    FollowLanguageFont(Require<Label>(), Lifetime());
}

} // namespace Tovrik
