#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class GameModel;
class IPlatformStore;
class IStoreOfferService;
struct OfferModel;
struct PurchaseBundleCommand;

/// Presents one offer over the game. As a last chance, it ends the offer when it closes, however it closes.
class BundleModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/BundleTakeoverModal";

    static void Open(INavigationService& navigation, const std::shared_ptr<OfferModel>& offer,
                     bool isLastChance);

    void Wire(std::shared_ptr<OfferModel> offer, bool lastChance);
    void CloseModal() override;

private:
    void Start() override;
    void OnClickClose();

    Ref<SceneObject> templateSpawnLocation{this, "templateSpawnLocation"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<SceneObject> go_LastChanceWarning{this, "go_LastChanceWarning"};
    Ref<Button> btn_LastChanceMissOut{this, "btn_LastChanceMissOut"};
    Setting<Template> bundleTemplate{this, "bundleTemplate"};
    Injected<GameModel> gameModel{this};
    Injected<IStoreOfferService> offers{this};
    Injected<ICommandHandler<PurchaseBundleCommand>> purchaseHandler{this};

    std::shared_ptr<OfferModel> itemOffer;
    bool isLastChance = false;
};

/// For the debug tools: starts the bundle whose short id is typed in as a rank-up offer of two days.
class BundleUtilityModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/BundleUtility";
    static constexpr double SECONDS_IN_TWO_DAYS = 172'800;

    void OnAction();

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void StartOffer(const std::string& idEnding);

    Ref<TextField> txt_BundleId{this, "txt_BundleId"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_Action{this, "btn_Action"};
    Injected<IPlatformStore> platformStore{this};
    Injected<IStoreOfferService> offers{this};
    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
