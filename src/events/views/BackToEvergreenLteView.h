#pragma once

#include "core/ICommandHandler.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "events/ILteStateService.h"
#include "model/events/LteCommands.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

/// Offers the way from an event back to the evergreen game, or insists on it once the event is over.
class BackToEvergreenLteView final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/BackToEvergreenLteModal";

    /// The offer, which the player may turn down.
    static void Offer(INavigationService& navigation);

    /// Also turns an open offer into the forced return. The event is passed because the event clock
    /// announces one that is over at the start before it monitors it.
    void WireForced(const std::shared_ptr<LteModel>& lte);

private:
    void OnCreated() override;
    void Wire(const std::shared_ptr<LteModel>& lte, bool forced);
    void Confirm();

    Injected<ILteStateService> lteStateService{this};
    Injected<ICommandHandler<SetLteCommand>> setLteHandler{this};
    Ref<Button> btn_Leave{this, "btn_Leave"};
    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Label> txt_Title{this, "txt_Header"};
    Ref<Label> txt_SubTitle{this, "txt_SubTitle"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<SceneObject> go_TopBackgroundNoClose{this, "go_TopBackgroundNoClose"};
    bool hasGameStarted = true;
    Subscription countdown;
};

} // namespace Tovrik
