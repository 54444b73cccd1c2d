#pragma once

#include "core/ICommandHandler.h"
#include "data/config/IAbTestingService.h"
#include "data/save/ISaveService.h"
#include "data/save/SaveCommands.h"
#include "data/save/SaveUniverseModel.h"
#include "engine/Injected.h"
#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "model/BalanceType.h"

#include <optional>

namespace Tovrik {

class AbTestingService;
class Container;
class GameModel;
struct HardResetCommand;
struct HardResetConfirmCommand;

/// One group of an A/B test in the editor.
class AbTestGroupItemHackView final : public Component {
public:
    Ref<Label> Txt_Label{this, "Txt_Label"};
    Ref<Toggle> Tgl_Toggle{this, "Tgl_Toggle"};
};

/// One A/B test in the editor: its id and state, and a toggle for each group. Turning a group on puts the
/// player into it; turning it off takes the player out.
class AbTestGroupHackView final : public Component {
public:
    void WireData(std::shared_ptr<AbTestingService> service, const AbTestConfigJson& test);

private:
    Ref<Label> txt_TestId{this, "txt_TestId"};
    Ref<SceneObject> contentParent{this, "contentParent"};
    Ref<ToggleGroup> toggleGroup{this, "toggleGroup"};
    Setting<Template> groupToggleTemplate{this, "groupToggleTemplate"};
    std::shared_ptr<AbTestingService> abTestingService;
};

/// The A/B group editor: one editor for each active or deprecated test, made anew each time it is shown.
class AbTestModal final : public Component {
private:
    void OnEnable() override;

    Setting<Template> abTestHackViewTemplate{this, "abTestHackViewTemplate"};
    Ref<SceneObject> contentParent{this, "contentParent"};
    Injected<AbTestingService> abTestingService{this};
    std::vector<Handle<AbTestGroupHackView>> abTestViews;
};

/// Replaces the event leaderboard by a local one that reports the numbers typed in.
class DevLeaderboardHacksPopup final : public Component {
public:
    struct Entry {
        int Position = 1;
        int NumParticipants = 1;
        int Score = 0;
        int ScoreAtNextPosition = 1;
    };

    /// The four fields, or what is wrong with them.
    static std::optional<Entry> Parse(std::string_view position, std::string_view participants,
                                      std::string_view score, std::string_view scoreAtNextPosition,
                                      std::string& problem);

    void Apply();

private:
    void Start() override;

    Ref<Button> btn_Apply{this, "btn_Apply"};
    Ref<TextField> txt_Position{this, "txt_Position"};
    Ref<TextField> txt_NumParticipants{this, "txt_NumParticipants"};
    Ref<TextField> txt_Score{this, "txt_Score"};
    Ref<TextField> txt_ScoreAtNextPosition{this, "txt_ScoreAtNextPosition"};
    Ref<Label> lbl_Status{this, "lbl_Status"};
};

/// A hard reset of the chosen parts of the save, after the player confirms it.
class HardResetPresenter final : public Component {
private:
    void Start() override;
    void Evaluate();
    void Go();

    Ref<Toggle> tgl_All{this, "tgl_All"};
    Ref<Toggle> tgl_Evergreen{this, "tgl_Evergreen"};
    Ref<Toggle> tgl_Lte{this, "tgl_Lte"};
    Ref<Toggle> tgl_Shared{this, "tgl_Shared"};
    Ref<Button> btn_Go{this, "btn_Go"};
    Injected<ICommandHandler<HardResetConfirmCommand>> hardResetConfirmCommand{this};
};

/// Copies the active game's save to the clipboard, and imports one from it: the import wipes the cloud,
/// writes the pasted game over the active one in the local store, and quits, so that the next start plays it.
class ImportExportPresenter final : public Component {
public:
    /// Replaces the active game's buffer in every save, until the application quits.
    class SaveDataInjector final : public IPreSaveHandler {
    public:
        SaveDataInjector(SaveBytes dataToInject, Tovrik::BalanceType balanceType)
            : dataToInject(std::move(dataToInject)), balanceType(balanceType)
        {}

        SaveUniverseModel Handle(const SaveUniverseModel& saves) override;

    private:
        SaveBytes dataToInject;
        Tovrik::BalanceType balanceType;
    };

    /// What a paste reads, or why it refused.
    struct Pasted {
        std::optional<std::string> Text;
        std::string Status;
    };
    static Pasted CheckPaste(std::string_view clipboard);

    void CopyToClipboard();
    void PasteFromClipboard();
    void ImportSaveGame();

private:
    void Start() override;
    void SetStatus(std::string_view text) { lbl_lastAction->SetText(text); }

    Ref<Button> btn_Import{this, "btn_Import"};
    Ref<Button> btn_CopyToClipboard{this, "btn_CopyToClipboard"};
    Ref<Button> btn_PasteFromClipboard{this, "btn_PasteFromClipboard"};
    Ref<Label> lbl_lastAction{this, "lbl_lastAction"};
    Injected<ISaveService> saveService{this};
    Injected<ICommandHandler<HardResetCommand>> hardResetHandler{this};
    Injected<GameModel> gameModel{this};
    Injected<ISaveGameGenerator> saveGameGenerator{this};

    std::string saveGameData;
    std::string defaultLastActionText;
};

} // namespace Tovrik
