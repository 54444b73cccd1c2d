#include "app/ConnectionLostPopup.h"

#include "data/loading/SceneRootLoading.h"
#include "engine/Application.h"
#include "model/Translate.h"
#include "ui/navigation/GenericModals.h"

namespace Tovrik {

void ConnectionLostPopup::Show(const std::string& playFabId)
{
    // A start that failed on the disk has said so, in a popup that only quits: the lost sign-in is no news.
    if (const auto loading = Scenes::FindComponent<SceneRootLoading>();
        loading && loading->StorageProblemOfThisStart())
        return;
    // The clock has stopped for good, so no tutorial may keep the reason from the player.
    navigation->EndTracking();
    navigation->CreateModal<PopupModal>().IfOpened([&](PopupModal& modal) {
        modal.ShowPopup({.Header = Translate("connection.lost"),
                         .Message = Translate("connection.lost.message"),
                         .ActionButton = Translate("general.quit"),
                         .ShowVersion = true,
                         .PlayFabId = playFabId.empty() ? std::nullopt : std::optional(playFabId),
                         .OnActionClicked = Application::Quit});
    });
}

} // namespace Tovrik
