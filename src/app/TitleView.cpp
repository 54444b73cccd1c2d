/*
 * Keeps the count of lit windows in the preferences: `Start` loads it, and a click only raises the
 * property, whose subscriber updates the picture and stores the number.
 */
#include "app/TitleView.h"

#include "engine/Preferences.h"

namespace Tovrik {
namespace {

constexpr std::string_view LIT_KEY = "titleWindowsLit";

} // namespace

void TitleView::Start()
{
    litWindows.Set(Preferences::GetInt(LIT_KEY));
    litWindows
        .Subscribe([this](int count) {
            go_Windows->SetProperty("lit", count);
            Preferences::SetInt(LIT_KEY, count);
        })
        .AddTo(Lifetime());
    go_Windows->Clicked().Subscribe([this] { litWindows.Set(litWindows.Value() + 1); }).AddTo(Lifetime());
}

} // namespace Tovrik
