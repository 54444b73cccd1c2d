#pragma once

#include "core/ICommandHandler.h"
#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "model/progression/Gender.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class GameModel;
class Sprite;
struct RankModel;
struct SpawnCrossPromoHubCommand;

struct CareerConstants {
    static constexpr const char* RANK_ICONS_PATH = "Sprites/Rank Icons/icon-rank-{0}";
};

/// Gives `image` the icon of a rank of the game being played. An event's icons come with a bundle, so they
/// may arrive later.
void ShowRankIcon(const Handle<Image>& image, int rank);
std::shared_ptr<Sprite> CareerPortrait(const RankModel& rank, Gender gender);
/// What the player is called at this rank.
std::string RankTitle(const RankModel& rank, const GameModel& game);
/// An event's last rank goes by a word instead of its number.
bool IsShownAsMax(const RankModel& rank, const GameModel& game);

/// The top of the main screen. It puts in the rank bar that suits the game being played.
class CareerHeaderView final : public Component {
    void Start() override;

    Ref<SceneObject> barSlot{this, "barSlot"};
    Ref<Button> btn_Portrait{this, "btn_Portrait"};
    Setting<Template> evergreenBar{this, "evergreenBar"};
    Setting<Template> eventBar{this, "eventBar"};
    Injected<GameModel> gameModel{this};
    Injected<INavigationService> navigationService{this};
};

/// Shows the current rank's number.
class RankView final : public Component {
    void Start() override;

    Ref<Label> txt_Rank{this, "txt_Rank"};
    Injected<GameModel> gameModel{this};
};

/// Shows the current rank's icon.
class RankPortraitView final : public Component {
    void Start() override;

    OptionalRef<Image> img_Icon{this, "img_Icon"};
    Injected<GameModel> gameModel{this};
};

/// Shows the player, dressed for their rank, in the image of its object.
class CareerPortraitView final : public Component {
    void Start() override;

    Ref<Image> img_Portrait{this};
    Injected<GameModel> gameModel{this};
};

/// Makes the toggle of its object choose the player's gender; on is female.
class GenderToggle final : public Component {
    void Start() override;

    Ref<Toggle> toggle{this};
    Ref<Image> img_Gender{this, "img_Gender"};
    Setting<std::string> spr_Male{this, "spr_Male"};
    Setting<std::string> spr_Female{this, "spr_Female"};
    Injected<GameModel> gameModel{this};
};

/// Shows the harbour master and offers the other one.
class CharacterSelectModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/CharacterSelectModal";

private:
    void Start() override;

    Ref<Button> btn_Close{this, "btn_Close"};
    Ref<Button> btn_Male{this, "btn_Male"};
    Ref<Button> btn_Female{this, "btn_Female"};
    Ref<Button> btn_MoreGames{this, "btn_MoreGames"};
    Ref<Label> txt_RankName{this, "txt_RankName"};
    Injected<ICommandHandler<SpawnCrossPromoHubCommand>> showOtherGames{this};
    Injected<GameModel> gameModel{this};
};

} // namespace Tovrik
