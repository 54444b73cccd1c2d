/*
 * Picks the splash picture once at start from the active balance. No balance at all counts as
 * evergreen, and the event's colours and sprite are fetched and applied just when the event
 * picture is shown.
 */
#include "events/views/LoadingView.h"

#include "events/LteLoadingScreenService.h"
#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "rewards/researchers/views/Paint.h"

namespace Tovrik {

void LoadingView::Start()
{
    const std::shared_ptr<BalanceModel>& balance = UniverseModel::Instance()->ActiveBalance;
    const bool isEvent = balance && !balance->IsEvergreen;
    img_EvergreenSplash->SetActive(!isEvent);
    img_LteSplash->SetActive(isEvent);
    if (!isEvent)
        return;
    const LteLoadingScreenGraphicsData graphics = LteLoadingScreenService::Instance()->GraphicsData();
    Paint(rootThemeImageList, graphics.RootColor);
    img_LteSplash->SetSprite(graphics.LteSplashSprite);
}

} // namespace Tovrik
