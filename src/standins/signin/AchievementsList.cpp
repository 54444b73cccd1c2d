/*
 * Fills the modal's rows once, at its start, so progress reported while it is open does not change
 * them. A mission without an achievement gets no row.
 */
#include "standins/signin/AchievementsList.h"

#include "engine/widgets/Label.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/progression/MissionModel.h"
#include "standins/signin/RecoveryCodeSignIn.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {

void AchievementsModal::Start()
{
    CloseOnClick(btn_Close);
    for (const auto& mission : *UniverseModel::Instance()->EvergreenGameModel->Missions) {
        if (!mission->Achievement)
            continue;
        const std::string& id = mission->Achievement->GooglePlay;
        // Progress is a percentage stored with a cap of 100, so 99.5 still shows the lock. The
        // same id also picks the name's translation.
        const bool unlocked = signIn->Progress(id) >= 100;
        const Handle<SceneObject> row = itemTemplate->Instantiate(rows);
        row->Find("txt_Name")->Require<Label>()->SetText(Translate("achievement." + id));
        row->Find("txt_Hint")->Require<Label>()->SetText(TranslateFormat("achievements.hint", mission->Rank));
        row->Find("img_Unlocked")->SetActive(unlocked);
        row->Find("img_Locked")->SetActive(!unlocked);
    }
}

} // namespace Tovrik
