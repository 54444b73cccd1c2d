/*
 * Holds the panel's sub-screens, which act on live services: A/B group membership, the leaderboard
 * binding, hard reset and save import and export. The typed or pasted input of the leaderboard and
 * import screens is checked by static functions that return either a value or a message for the
 * status label, and nothing is changed until that check passes. The reset screen sends its chosen
 * parts to a confirm command, while an import calls the reset handler directly, after arranging
 * for the pasted game to be written by the save that follows.
 */
#include "debug/views/HacksSubScreens.h"

#include "core/extensions/Text.h"
#include "data/config/AbTestingService.h"
#include "data/save/SaveBuffer.h"
#include "engine/Device.h"
#include "engine/Encoding.h"
#include "engine/Scenes.h"
#include "events/leaderboard/DevLeaderboardService.h"
#include "events/leaderboard/LeaderboardBracketService.h"
#include "events/leaderboard/PlayFabLeaderboardService.h"
#include "model/GameModel.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/Container.h"

#include <charconv>

namespace Tovrik {

// The A/B group editor

void AbTestGroupHackView::WireData(std::shared_ptr<AbTestingService> service, const AbTestConfigJson& test)
{
    // Stored first, because the loop below and the toggle handlers use the member.
    abTestingService = std::move(service);
    // Only IsActive is read: AbTestModal skips tests that are neither active nor deprecated, so
    // one that is not active is deprecated here.
    txt_TestId->SetText(
        test.Id + " " +
        (test.IsActive ? "<color=green>(Active)</color>" : "<color=red>(Deprecated)</color>"));
    for (const AbTestGroupJson& group : test.TestGroups) {
        const auto item = groupToggleTemplate->Instantiate<AbTestGroupItemHackView>(contentParent);
        item->Txt_Label->SetText(group.GroupId);
        item->Tgl_Toggle->SetGroup(toggleGroup);
        // The present membership is shown without notifying, and the handler is attached
        // afterwards, so building the editor does not itself change a group.
        item->Tgl_Toggle->SetIsOnWithoutNotify(
            abTestingService->IsTestGroupMember(test.Id, group.GroupId, false));
        // The ids are captured as copies, since test and group are references that need not
        // outlive this call.
        item->Tgl_Toggle->ValueChanged()
            .Subscribe([this, testId = test.Id, groupId = group.GroupId](bool on) {
                if (on)
                    abTestingService->SetAbTestGroup(testId, groupId);
                else
                    abTestingService->RemoveAbTestGroup(testId, groupId);
            })
            .AddTo(Lifetime());
    }
}

void AbTestModal::OnEnable()
{
    // The exchange empties the list before the old views are destroyed, so it then holds only the
    // views made below. A view that is already gone is skipped.
    for (const Handle<AbTestGroupHackView>& view : std::exchange(abTestViews, {}))
        if (view)
            view->Object().Destroy();
    for (const auto& [id, test] : abTestingService->AbTestConfigs()) {
        if (!test.IsActive && !test.IsDeprecated)
            continue;
        const auto view = abTestHackViewTemplate->Instantiate<AbTestGroupHackView>(contentParent);
        view->WireData(abTestingService, test);
        abTestViews.push_back(view);
    }
}

// The fake leaderboard

namespace {

/// An empty field or one that is no whole number gives nothing; 0 gives the field's default.
std::optional<int> ParseField(std::string_view text, int fallback)
{
    // Text after the number, as in "12a", and a value too large for int are refused like an empty
    // field. A leading minus sign is accepted, a plus sign is not.
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value == 0 ? fallback : value;
}

} // namespace

std::optional<DevLeaderboardHacksPopup::Entry>
DevLeaderboardHacksPopup::Parse(std::string_view position, std::string_view participants,
                                std::string_view score, std::string_view scoreAtNextPosition,
                                std::string& problem)
{
    // Zero is replaced before the range check, so position 0 of 0 participants becomes 1 of 1 and
    // passes. Position 5 of 3 is refused, as is a negative position. The two scores have no range
    // check, so negative ones pass.
    const auto parsedPosition = ParseField(position, 1);
    const auto parsedParticipants = ParseField(participants, 1);
    const auto parsedScore = ParseField(score, 0);
    const auto parsedNext = ParseField(scoreAtNextPosition, 1);
    if (!parsedPosition || !parsedParticipants || !parsedScore || !parsedNext) {
        problem = "Every field needs a whole number.";
        return std::nullopt;
    }
    // A place beyond the field would make every bracket placement fail.
    if (*parsedPosition < 1 || *parsedParticipants < 1 || *parsedPosition > *parsedParticipants) {
        problem = "The position must lie between 1 and the number of participants.";
        return std::nullopt;
    }
    return Entry{*parsedPosition, *parsedParticipants, *parsedScore, *parsedNext};
}

void DevLeaderboardHacksPopup::Start()
{
    btn_Apply->Clicked().Subscribe([this] { Apply(); }).AddTo(Lifetime());
}

void DevLeaderboardHacksPopup::Apply()
{
    std::string problem;
    const std::optional<Entry> entry = Parse(txt_Position->Text(), txt_NumParticipants->Text(),
                                             txt_Score->Text(), txt_ScoreAtNextPosition->Text(), problem);
    if (!entry) {
        lbl_Status->SetText(problem);
        return;
    }

    Container& container = Scenes::CurrentContainer();
    // The cast succeeds if a local board is already bound, as after an earlier Apply. That board
    // is then kept and only its numbers change.
    auto board = std::dynamic_pointer_cast<DevLeaderboardService>(container.Resolve<ILeaderboardService>());
    if (!board) {
        // The real board stops uploading; whoever still holds it gets no more answers from it.
        const auto old = container.Resolve<ILeaderboardService>();
        // The old service is fetched before the unbinding, since it could not be resolved from
        // this binding afterwards.
        container.Unbind<ILeaderboardService>();
        if (const auto playFab = std::dynamic_pointer_cast<PlayFabLeaderboardService>(old))
            playFab->Dispose();
        board = std::make_shared<DevLeaderboardService>(container.Resolve<GameModel>());
        container.Instance<ILeaderboardService>(board);
        // The bracket service is handed the new board explicitly, as rebinding the container does
        // not by itself change a reference it already holds. This step is skipped for an evergreen
        // model.
        if (!container.Resolve<LteModel>()->IsEvergreen)
            container.Resolve<LeaderboardBracketService>()->SetLeaderboardService(board);
    }
    board->PlayerPosition = entry->Position;
    board->NumParticipants = entry->NumParticipants;
    board->Score = entry->Score;
    board->ScoreAtNextPosition = entry->ScoreAtNextPosition;
    lbl_Status->SetText("Applied.");
}

// Hard reset

void HardResetPresenter::Start()
{
    // This toggle only drives the three parts. Changing a part does not change it back, and Go
    // reads the parts alone.
    tgl_All->ValueChanged()
        .Subscribe([this](bool on) {
            for (Toggle* part : {tgl_Evergreen.Get(), tgl_Lte.Get(), tgl_Shared.Get()})
                part->SetIsOn(on);
        })
        .AddTo(Lifetime());
    for (Toggle* part : {tgl_Evergreen.Get(), tgl_Lte.Get(), tgl_Shared.Get()})
        part->ValueChanged().Subscribe([this] { Evaluate(); }).AddTo(Lifetime());
    btn_Go->Clicked().Subscribe([this] { Go(); }).AddTo(Lifetime());
    // Sets the button from the toggles' initial state, before any of them has changed.
    Evaluate();
}

void HardResetPresenter::Evaluate()
{
    btn_Go->SetInteractable(tgl_Evergreen->IsOn() || tgl_Lte->IsOn() || tgl_Shared->IsOn());
}

void HardResetPresenter::Go()
{
    using Flags = HardResetCommand::ResetFlags;
    // The chosen parts are combined into one value: Evergreen and Shared on with Lte off gives
    // Evergreen | Shared. Evaluate keeps the button disabled while no part is on, so a click does
    // not send None.
    Flags flags = Flags::None;
    if (tgl_Evergreen->IsOn())
        flags = flags | Flags::Evergreen;
    if (tgl_Lte->IsOn())
        flags = flags | Flags::Lte;
    if (tgl_Shared->IsOn())
        flags = flags | Flags::Shared;
    hardResetConfirmCommand->Handle({.Reason = HardResetEvent::EType::Manual, .Flags = flags});
}

// Save export and import

SaveUniverseModel ImportExportPresenter::SaveDataInjector::Handle(const SaveUniverseModel& saves)
{
    // Just the slot of the active balance type is replaced, the evergreen one or otherwise the LTE
    // one. The shared model and the other game pass through as they came.
    const bool evergreen = balanceType == Tovrik::BalanceType::Evergreen;
    return SaveUniverseModel(evergreen ? std::optional(dataToInject) : saves.EvergreenGameModel,
                             saves.SharedGameModel,
                             evergreen ? saves.LteGameModel : std::optional(dataToInject));
}

// The checks run from the simplest to the full opening of the save, each with its own refusal.
// Input shorter than 8 bytes is turned away before HasSaveIdentifier looks at it. On success Text
// holds the trimmed Base64 text, not the decoded bytes, so ImportSaveGame decodes it again.
ImportExportPresenter::Pasted ImportExportPresenter::CheckPaste(std::string_view clipboard)
{
    const std::string_view text = Trim(clipboard);
    if (text.empty())
        return {std::nullopt, "No data found in clipboard."};
    const std::optional<std::string> bytes = Encoding::FromBase64(text);
    if (!bytes || bytes->size() < 8)
        return {std::nullopt, "Clipboard data is corrupt."};
    if (!HasSaveIdentifier(*bytes))
        return {std::nullopt, "Clipboard data is not a save game."};
    // The whole of it, since an import wipes the cloud: a damaged paste must not cost the game.
    if (!GameSave::Open(*bytes))
        return {std::nullopt, "Clipboard data is corrupt."};
    return {std::string(text), "Pasted from clipboard."};
}

void ImportExportPresenter::Start()
{
    btn_Import->Clicked().Subscribe([this] { ImportSaveGame(); }).AddTo(Lifetime());
    btn_CopyToClipboard->Clicked().Subscribe([this] { CopyToClipboard(); }).AddTo(Lifetime());
    btn_PasteFromClipboard->Clicked().Subscribe([this] { PasteFromClipboard(); }).AddTo(Lifetime());
    // Kept before any action overwrites the label, so that CopyToClipboard can put it back.
    defaultLastActionText = lbl_lastAction->Text();
    btn_Import->SetInteractable(false);
}

void ImportExportPresenter::CopyToClipboard()
{
    const std::shared_ptr<ISaveGameGenerator> generator = saveGameGenerator;
    if (!generator)
        return SetStatus("Save game generator is null, fail");
    saveGameData = Encoding::ToBase64(generator->Handle({gameModel.Shared()}));
    SetStatus(defaultLastActionText);
    Device::SetClipboardText(saveGameData);
    SetStatus("Copied to clipboard.");
}

void ImportExportPresenter::PasteFromClipboard()
{
    // Disabled before the check, so a refused paste cannot leave the button enabled from an
    // earlier good one.
    btn_Import->SetInteractable(false);
    Pasted pasted = CheckPaste(Device::ClipboardText());
    SetStatus(pasted.Status);
    if (!pasted.Text)
        return;
    saveGameData = std::move(*pasted.Text);
    btn_Import->SetInteractable(true);
}

// The order matters: the injector must be in place before the reset starts, because the local save
// made in the completion callback is what writes the pasted game. The reset covers all parts at
// the remote location.
void ImportExportPresenter::ImportSaveGame()
{
    const std::optional<std::string> bytes = Encoding::FromBase64(saveGameData);
    if (!bytes || !GameSave::Open(*bytes))
        return SetStatus("Clipboard data is corrupt.");
    saveService->SetPreSaveHandler(std::make_shared<SaveDataInjector>(*bytes, gameModel->BalanceType));
    hardResetHandler->Handle({.Reason = HardResetEvent::EType::Manual,
                              .Flags = HardResetCommand::ResetFlags::All,
                              .SaveLocation = SaveLocation::Remote,
                              .OnCompleteBeforeQuit = [service = saveService.Shared()] {
                                  // The callback holds the save service itself and not this
                                  // presenter, so it does not depend on the panel still being
                                  // there when the reset completes.
                                  service->Save({}, SaveLocation::Local);
                              }});
}

} // namespace Tovrik
