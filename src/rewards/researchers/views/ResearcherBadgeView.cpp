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

    // Both counts stand in one place, so each says what it counts: "4 new", and then in the cards "6 ready".
    UpdateView(upgradeable);
    txt_BadgeCount->SetText(
        TranslateFormat("researchers.badge.ready", upgradeable < 1000 ? ToText(upgradeable) : "999+"));
    txt_AlternateText->SetText(TranslateFormat("researchers.badge.new", fresh > 99 ? "99+" : ToText(fresh)));
    obj_NewCardsObject->SetActive(showNew);
    obj_UpgradeCards->SetActive(upgradeable > 0 && !showNew);
    UpdateActive(fresh > 0 || upgradeable > 0);
}

} // namespace Tovrik
