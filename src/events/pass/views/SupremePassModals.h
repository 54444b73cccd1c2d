#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class AudioController;
class SupremePassPurchaseViewModel;
struct ShowSpecOpsCommand;

/// One line of the pass's list of perks.
class PerkView final : public Component {
public:
    void Wire(const std::string& text) { txt_Perk->SetText(text); }

private:
    Ref<Label> txt_Perk{this, "txt_Perk"};
};

/// Offers the season pass, or says that it is still locked or already the player's.
class SupremePassPurchaseModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/SupremePassPurchaseModal";

    void WirePurchaseSuccessCallback(Callback<void()> callback) { onPurchaseSuccess = std::move(callback); }

private:
    void Start() override;
    void OnPurchased();

    Injected<SupremePassPurchaseViewModel> viewModel{this};
    Setting<Template> perkTemplate{this, "perkTemplate"};
    Ref<Label> txt_Title{this, "txt_Header"};
    Ref<Label> txt_TimeRemaining{this, "txt_TimeRemaining"};
    Ref<SceneObject> go_Locked{this, "go_Locked"};
    Ref<SceneObject> go_Active{this, "go_Active"};
    Ref<SceneObject> go_Available{this, "go_Available"};
    Ref<SceneObject> go_Perks{this, "go_Perks"};
    Ref<Button> btn_Purchase{this, "btn_Purchase"};
    Ref<Label> txt_Price{this, "btn_Purchase/txt_Label"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Callback<void()> onPurchaseSuccess;
};

/// Makes the button on its object open the offer of the pass.
class SupremePassButton final : public Component {
    void Start() override;

    Injected<INavigationService> navigation{this};
    /// The origin that the offer reports to the analytics.
    Setting<std::string> context{this, "context"};
    Ref<Button> button{this};
};

/// Thanks the player for buying the pass, and leads on to the reward track.
class SupremePassPurchasedModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/SupremePassPurchasedModal";

private:
    void Start() override;

    Injected<AudioController> audio{this};
    Injected<ICommandHandler<ShowSpecOpsCommand>> showSpecOps{this};
    Setting<std::string> rewardSound{this, "rewardSound"};
    Ref<Button> btn_Continue{this, "btn_Continue"};
    Ref<Button> btn_Close{this, "btn_Close"};
};

} // namespace Tovrik
