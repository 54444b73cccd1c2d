/*
 * Forwards tutorial, generator and mission events from the message broker to PlayFab as player
 * events. The constructor subscribes, and the handlers go through SendEvent, which drops an event
 * when no client is logged in; nothing is queued for later. SendUniqueEvent adds a mark in the
 * preferences so that a key is sent once.
 */
#include "analytics/PlayFabAnalyticService.h"

#include "analytics/AnalyticsHelpers.h"
#include "core/logging/QelLogger.h"
#include "engine/Preferences.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/GeneratorModel.h"
#include "model/progression/MissionModel.h"
#include "model/progression/ProgressionEvents.h"
#include "platform/backend/IPlayFabWrapper.h"

#include <nlohmann/json.hpp>

namespace Tovrik {

PlayFabAnalyticService::PlayFabAnalyticService(std::shared_ptr<IPlayFabWrapper> playFab)
    : playFab(std::move(playFab))
{
    Listen<TutorialEvent>(disposables, [this](const TutorialEvent& event) {
        // The status goes out as the enum's number, so reordering EventStatus would change the
        // meaning of the reported data.
        SendEvent("tutorialCheckpoint",
                  {{"status", static_cast<int>(event.Status)}, {"checkpoint", event.Checkpoint}});
    });
    Listen<GeneratorUnlockEvent>(disposables, [this](const GeneratorUnlockEvent& event) {
        SendEvent("generatorUnlock",
                  {{"name", event.Generator->Name}, {"resource", event.Generator->ResourceType->Id}});
    });
    Listen<MissionUnlockedEvent>(disposables, [this](const MissionUnlockedEvent& event) {
        SendEvent("missionUnlock", {{"id", event.Mission->Id}});
    });
    Listen<MissionClaimedEvent>(disposables, [this](const MissionClaimedEvent& event) {
        SendEvent("missionClaim", {{"id", event.Mission->Id}});
    });
}

void PlayFabAnalyticService::SendEvent(const std::string& eventName, const nlohmann::ordered_json& body)
{
    if (!playFab->IsClientLoggedIn())
        return;
    QelLogger::GetLogger<PlayFabAnalyticService>().Debug("Sending event [{0}]", eventName);
    playFab->WritePlayerEvent(eventName, body);
}

void PlayFabAnalyticService::SendUniqueEvent(const std::string& key, const std::string& eventName,
                                             const nlohmann::ordered_json& body)
{
    // Uniqueness follows the key, not the event name: key "intro" is stored as
    // "_PlayFab:U:intro:", and a second event name under that key is not sent.
    const std::string prefKey = Format("_PlayFab:U:{0}:", key);
    // The login check comes before the mark is written, so a call made while logged out does not
    // use up the key.
    if (!playFab->IsClientLoggedIn() || Preferences::HasKey(prefKey))
        return;
    Preferences::SetInt(prefKey, 1);
    QelLogger::GetLogger<PlayFabAnalyticService>().Debug("Sending unique event [{0}]", eventName);
    playFab->WritePlayerEvent(eventName, body);
}

} // namespace Tovrik
