#pragma once

#include "engine/Injected.h"
#include "engine/widgets/Button.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/sdk/IAchievementsScreen.h"

namespace Tovrik {

/// What the achievements button needs of the account.
class ShowAchievementViewModel {
public:
    ShowAchievementViewModel(std::shared_ptr<IPlatformAccount> account,
                             std::shared_ptr<IAchievementsScreen> screen)
        : screen(std::move(screen))
    {
        try {
            account->GetExtension<GooglePlayIdentitySource>()
                ->IsLinked()
                .BindTo(CurrentlyLinked)
                .AddTo(lifetime);
        } catch (const UnknownPlatformAccountException&) {
            // An account that cannot be linked never shows the button.
        }
    }

    void ShowAchievements() { screen->Show(); }

    ReactiveProperty<bool> CurrentlyLinked{false};

private:
    std::shared_ptr<IAchievementsScreen> screen;
    Lifetime lifetime;
};

/// A button that opens the platform's achievements, and shows only while the account is linked.
class ShowAchievementView final : public Component {
    void Start() override
    {
        btn_Action->Clicked().Subscribe([this] { viewModel->ShowAchievements(); }).AddTo(Lifetime());
        viewModel->CurrentlyLinked.Subscribe([this](bool linked) { Object().SetActive(linked); })
            .AddTo(Lifetime());
    }

    Ref<Button> btn_Action{this};
    Injected<ShowAchievementViewModel> viewModel{this};
};

} // namespace Tovrik
