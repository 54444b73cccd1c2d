#pragma once

#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "platform/sdk/IAchievementsScreen.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class RecoveryCodeSignIn;

/// Lists the achievements of the main game, with a tick on those that the sign-in has been told of.
class AchievementsModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Social/AchievementsModal";

private:
    void Start() override;

    Setting<Template> itemTemplate{this, "itemTemplate"};
    Ref<SceneObject> rows{this, "list_Achievements/rows"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Injected<RecoveryCodeSignIn> signIn{this};
};

/// Stands in for the platform's achievements screen.
class AchievementsList final : public IAchievementsScreen {
public:
    explicit AchievementsList(std::shared_ptr<INavigationService> navigation)
        : navigation(std::move(navigation))
    {}

    void Show() override
    {
        navigation->CreateModal<AchievementsModal>().IfOpened([](AchievementsModal&) {});
    }

private:
    std::shared_ptr<INavigationService> navigation;
};

} // namespace Tovrik
