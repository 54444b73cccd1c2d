/*
 * Connects the game to the support desk in both directions. Initialize forwards log messages,
 * registers this object as the desk's controller and starts polling for unread replies; the desk
 * can then ask for ids and for the fields of an issue, which are read from the login result and
 * the game models at that moment. Changed unread counts travel over ReplayBroker to the badge, so
 * the badge does not need to know the controller. Dispose undoes what Initialize set up.
 */
#include "social/support/HelpshiftController.h"

#include "core/ReplayBroker.h"
#include "core/logging/QelLogger.h"
#include "engine/Encoding.h"
#include "engine/EngineLog.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"
#include "model/social/SocialEvents.h"
#include "platform/account/DeviceIdentity.h"
#include "platform/account/GooglePlayIdentitySource.h"
#include "platform/account/IPlatformAccount.h"
#include "runtime/Scheduler.h"

namespace Tovrik {
namespace {

/// The amount of a resource that a game holds, found by its id among the game's own resources; 0 without it.
double OnHand(const GameModel& game, const std::string& id)
{
    // The first entry with a matching id decides, and later ones are not added to it.
    for (const auto& [resource, quantity] : *game.Resources) {
        if (resource->Id == id)
            return quantity->Value();
    }
    return 0;
}

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all whitespace must return here, since substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    // For a newline, a space, "at X" and a space, first is 2 and the last kept position is 5, so 5
    // - 2 + 1 = 4 characters remain.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

bool IsGooglePlayLinked(const IPlatformAccount& account)
{
    try {
        return account.GetExtension<GooglePlayIdentitySource>()->IsLinked().Value();
    } catch (const UnknownPlatformAccountException&) {
        // A platform account without the Google Play extension is reported as not linked.
        return false;
    }
}

} // namespace

HelpshiftController::HelpshiftController(std::shared_ptr<IPlatformAccount> platformAccount,
                                         std::shared_ptr<UniverseModel> universeModel,
                                         std::shared_ptr<IHelpshiftApi> helpshiftApi)
    : platformAccount(std::move(platformAccount)), universeModel(std::move(universeModel)),
      helpshiftApi(std::move(helpshiftApi))
{}

std::string HelpshiftController::PlayFabId() const
{
    const auto login = platformAccount->LastLoginResult();
    // Before the first login result there is no id, and the caller gets an empty string; UserId
    // gives the same answer.
    return login ? login->PlayFabId : std::string();
}

// Support sees the same installation as the same, and cannot sign in as it. It is the id that the game signed
// in with: loading the file again would make a new one, in play, where the player has deleted or spoilt it,
// and the next start would sign in to a new account without a word of the file.
std::string HelpshiftController::DeviceId() const
{
    const std::string id = DeviceIdInUse();
    // An empty id stays empty, because hashing the prefix alone would give every such installation
    // the same id. The prefix makes the result differ from a plain hash of the id. SHA-256 gives
    // 64 hex digits, of which the first 32 are kept.
    return id.empty() ? id : Encoding::ToHex(Encoding::Sha256("support-desk:" + id)).substr(0, 32);
}

std::string HelpshiftController::SessionId() const
{
    // Made on the first call and then shared by all instances until the process ends.
    static const std::string sessionId = Encoding::NewGuid();
    return sessionId;
}

void HelpshiftController::Initialize()
{
    if (!helpshiftApi->IsPlatformSupported())
        return;
    isStarted = true;
    // The privacy setting is read once, here: a later change neither starts nor stops the
    // forwarding.
    if (!helpshiftApi->FullPrivacy()) {
        QelLogger::LogPublished()
            .Subscribe([this](const LogEntry& entry) {
                // Levels below Warning fall through and are dropped. The range test relies on the
                // order of the LogLevel values.
                if (entry.LogLevel == LogLevel::Warning)
                    helpshiftApi->LogWarning(entry.LoggerName, entry.GetFormattedMessage());
                else if (entry.LogLevel >= LogLevel::Error && entry.LogLevel <= LogLevel::Exception)
                    helpshiftApi->LogError(entry.LoggerName, entry.GetFormattedMessage());
            })
            .AddTo(forwarders);
        EngineLog::Messages()
            .Subscribe([this](const EngineLogMessage& message) {
                // Every other kind, whatever its severity, goes to the desk as an error, with the
                // trimmed origin on a new line if there is one.
                if (message.Kind == EngineLogKind::Info)
                    return;
                const std::string stack = Trim(message.Origin);
                helpshiftApi->LogError(ENGINE_LOG_TAG,
                                       stack.empty() ? message.Text : message.Text + "\n" + stack);
            })
            .AddTo(forwarders);
    }
    // The desk receives a plain pointer to this object, which Dispose takes back; Dispose
    // therefore has to run before the object is destroyed.
    helpshiftApi->SetController(this);
    helpshiftApi->UnreadMessageCount()
        .Subscribe([this](int count) { OnUnreadMessageCount(count); })
        .AddTo(disposables);
    helpshiftApi->SessionEnded()
        .Subscribe([this](const std::string&) { helpshiftApi->RequestUnreadInAppMessagesCount(true); })
        .AddTo(disposables);
    // Asks at once, because the interval below first fires after a minute. The subscription to the
    // count is already in place by now.
    helpshiftApi->RequestUnreadInAppMessagesCount(true);
    Scheduler::Interval(TimeSpan::FromMinutes(1))
        .Subscribe([this](std::int64_t) { helpshiftApi->RequestUnreadInAppMessagesCount(true); })
        .AddTo(disposables);
}

void HelpshiftController::OnUnreadMessageCount(int count)
{
    // The previous count starts at the lowest int, so the first answer is published even when it
    // is 0. Counts of 0, 0, 3 and 3 publish 0 and 3.
    if (count == previousUnreadCount)
        return;
    ReplayBroker::Default()->Publish(UnreadMessageEvent{count});
    previousUnreadCount = count;
}

void HelpshiftController::UpdateCustomIssueFields(IssueConfig& issue, bool fullPrivacy)
{
    const auto login = platformAccount->LastLoginResult();
    // Without a login the issue gets none of these fields, not even those that come from the game
    // models.
    if (!platformAccount->IsLoggedIn() || !login)
        return;
    const GetPlayerCombinedInfoResultPayload& info = login->InfoResultPayload;
    issue.AddBoolean("game_center_sync", false);
    issue.AddBoolean("google_play_sync", IsGooglePlayLinked(*platformAccount));
    const std::int64_t cents = info.PlayerProfile && info.PlayerProfile->TotalValueToDateInUSD
                                   ? *info.PlayerProfile->TotalValueToDateInUSD
                                   : 0;
    // Integer division drops the remainder, so 1999 is reported as 19.
    const std::int64_t wholeDollars = cents / 100;
    issue.AddNumber("value_to_date", static_cast<float>(wholeDollars));
    if (info.AccountInfo)
        issue.AddDateTime("creation_date", info.AccountInfo->Created);
    if (login->LastLoginTime)
        issue.AddDateTime("last_login", *login->LastLoginTime);
    const auto& locations = universeModel->Locations;
    issue.AddSingleLine("country_region",
                        locations.empty() ? std::string("[unknown]")
                                          : locations.front().CountryCode + " - " + locations.front().City);
    issue.AddSingleLine("display_name", "");
    // Gold comes from the game being played, while the soft currency, rank and event below come
    // from the evergreen game; a model that is not there gives 0.
    issue.AddNumber("current_gold",
                    universeModel->ActiveGameModel ? OnHand(*universeModel->ActiveGameModel, "gold") : 0.0);
    issue.AddBoolean("data_protection_enabled", fullPrivacy);

    const GameModel* evergreen = universeModel->EvergreenGameModel.get();
    const BalanceModel* balance = universeModel->EvergreenBalance.get();
    issue.AddNumber("tovrik_current_science_motherland",
                    evergreen && balance ? OnHand(*evergreen, balance->MiscBalance.SoftCurrencyId) : 0.0);
    issue.AddNumber("tovrik_current_rank",
                    evergreen && evergreen->Rank.Value() ? evergreen->Rank.Value()->Rank : 0);
    std::shared_ptr<LteProgressModel> lastLte;
    if (evergreen) {
        for (const auto& progress : *evergreen->LteProgressCollection) {
            // The last match in collection order wins, not the highest rank: ranks 4, 1, 2 pick
            // the third entry, and 4, 1 the first. Entries at rank 1 or below are passed over.
            if (progress->Rank > 1)
                lastLte = progress;
        }
    }
    issue.AddSingleLine("tovrik_last_lte", lastLte ? lastLte->Id : "");
    issue.AddNumber("tovrik_last_lte_rank", lastLte ? lastLte->Rank : 0);
}

void HelpshiftController::Dispose()
{
    // Returns at once if Initialize found the platform unsupported, or if Dispose has already run.
    if (!std::exchange(isStarted, false))
        return;
    forwarders.Clear();
    disposables.Clear();
    helpshiftApi->SetController(nullptr);
}

void HelpshiftBadgePresenter::Start()
{
    // Stays hidden until a count of at least 1 arrives.
    go_Badge->SetActive(false);
    ReplayBroker::Default()
        ->Receive<UnreadMessageEvent>()
        .Subscribe([this](const UnreadMessageEvent& event) {
            if (event.UnreadMessageCount >= 1)
                txt_Count->SetText(std::to_string(event.UnreadMessageCount));
            go_Badge->SetActive(event.UnreadMessageCount >= 1);
        })
        .AddTo(Lifetime());
}

void HelpshiftClickHandler::Start()
{
    Object()
        .Clicked()
        .Subscribe([this](const PointerEvent&) {
            // Any setting other than exactly "ShowFaq" opens the conversation.
            if (*clickAction == "ShowFaq")
                helpshiftApi->ShowFaq();
            else
                helpshiftApi->ShowConversation();
        })
        .AddTo(Lifetime());
}

} // namespace Tovrik
