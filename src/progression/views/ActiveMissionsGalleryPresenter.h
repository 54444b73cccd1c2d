#pragma once

#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Label.h"

#include <map>

namespace Tovrik {

class ActiveMissionService;
class GameModel;
class MissionView;
class RankUpAndMissionsHintController;
struct MissionModel;

/// Shows the missions in slots as cards, or says that there are none left. It stays rolled up until a
/// tutorial sets its flag. A mission beyond the third waits for a card to come free.
class ActiveMissionsGalleryPresenter final : public Component {
public:
    static constexpr int MAX_MISSION_COUNT = 3;
    static constexpr const char* SHOW_MISSIONS_FLAG = "FTUE_ShowMissions";
    /// With a mission's id, the flag of the place of its card, counted from 1, so that it keeps its place at
    /// the next start.
    static constexpr const char* CARD_PLACE_FLAG_PREFIX = "MissionCardPlace.";

private:
    void Start() override;
    void DealCards();
    void ShowPanels();
    bool HasClaimedMaxMissionsForFinalRank() const;
    int PlaceOf(const MissionView& card) const;
    void Deal(const std::shared_ptr<MissionModel>& mission, std::vector<Handle<MissionView>>::iterator card);

    Setting<Template> template_MissionView{this, "template_MissionView"};
    Ref<SceneObject> go_Missions{this, "go_Missions"};
    Ref<SceneObject> go_NoMoreMissions{this, "go_NoMoreMissions"};
    Ref<SceneObject> go_MaxRank{this, "go_MaxRank"};
    /// Where the cards go, one in each; a card that stays never moves under the player's finger.
    Refs<SceneObject> slots{this, "slots"};
    Injected<ActiveMissionService> activeMissionService{this};
    Injected<GameModel> gameModel{this};
    Injected<RankUpAndMissionsHintController> rankUpAndMissionsHintController{this};

    std::vector<Handle<MissionView>> availableViews;
    std::map<std::shared_ptr<MissionModel>, Handle<MissionView>> wiredViewMap;
};

/// The one-line tip above the missions, which tutorials set.
class MissionBarTipPresenter final : public Component {
public:
    void SetText(const std::string& token);
    void SetContainerActive(bool active) { go_MessageContainer->SetActive(active); }

private:
    void OnCreated() override;

    Ref<SceneObject> go_MessageContainer{this, "go_MessageContainer"};
    Ref<Label> txt_Message{this, "txt_Message"};
};

} // namespace Tovrik
