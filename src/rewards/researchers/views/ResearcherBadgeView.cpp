#include "rewards/researchers/views/ResearcherBadgeView.h"

#include "rewards/researchers/ResearcherService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

void ResearcherBadgeView::Start()
{
    const auto refresh = [this] { Refresh(); };
    researcherService->NumCardsUpgradeable().Subscribe(refresh).AddTo(Lifetime());
    researcherService->NumNewCards().Subscribe(refresh).AddTo(Lifetime());
    navigationService->CurrentWindowName().Subscribe(refresh).AddTo(Lifetime());
}

void ResearcherBadgeView::Refresh()
{
    const int upgradeable = researcherService->NumCardsUpgradeable().Value();
    const int fresh = researcherService->NumNewCards().Value();
    const bool showNew =
        fresh > 0 && !navigationService->IsMainWindow(navigationService->CurrentWindowName().Value());

    UpdateView(upgradeable);
    txt_AlternateText->SetText(TranslateFormat("researchers.badge.new", fresh > 99 ? "99+" : ToText(fresh)));
    obj_NewCardsObject->SetActive(showNew);
    obj_UpgradeCards->SetActive(upgradeable > 0 && !showNew);
    UpdateActive(fresh > 0 || upgradeable > 0);
}

} // namespace Tovrik
