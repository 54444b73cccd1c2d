/*
 * Shows one sponsor's notice, counts frame time up to SECONDS and reports whether it ran to its
 * end. Play fills the screen and stores the callback; the timeout in Update and the close button
 * both finish through End.
 */
#include "standins/ads/RadioInterlude.h"

#include "engine/Clock.h"
#include "engine/widgets/Sprite.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void RadioInterlude::Play(int number, Callback<void()> onClicked, Callback<void(bool)> onEnded)
{
    ended = std::move(onEnded);
    // The remainder wraps around: with three sponsors, number 4 picks index 1. The list must not
    // be empty.
    const std::string& sponsor = sponsors->at(number % sponsors->size());
    img_Sponsor->SetSprite(Sprite::Load("icons/" + sponsor));
    txt_Sponsor->SetText(Translate("interlude." + sponsor + ".name"));
    txt_Slogan->SetText(Translate("interlude." + sponsor + ".slogan"));
    btn_Sponsor->Clicked().Subscribe([onClicked] { onClicked(); }).AddTo(Lifetime());
    btn_Close->Clicked().Subscribe([this] { End(false); }).AddTo(Lifetime());
}

void RadioInterlude::Update()
{
    elapsed += Clock::DeltaSeconds();
    if (elapsed >= SECONDS)
        return End(true);
    img_Progress->SetFillAmount(elapsed / SECONDS);
    txt_Time->SetText(TranslateFormat("interlude.remaining", CeilToInt(SECONDS - elapsed)));
}

void RadioInterlude::End(bool heardOut)
{
    Object().Destroy();
    // Emptying the field before the call lets a second End report nothing.
    if (const auto report = std::exchange(ended, {}))
        report(heardOut);
}

} // namespace Tovrik
