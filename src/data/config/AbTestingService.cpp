/*
 * Decides which group of each A/B test the player belongs to and answers questions about it. The
 * command handler parses the configuration, stores it with SetAbTestConfig and then calls Init,
 * which merges the tags saved in the game model with that configuration and rolls a group for
 * newly opened tests. Two maps keyed by test id carry the state: configs holds the definitions,
 * enrolments the player's groups. Enrolments are saved as "test|group" tags, without their active
 * flag.
 */
#include "data/config/AbTestingService.h"

#include "core/RandomExtensions.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "data/JsonReader.h"
#include "engine/EngineRandom.h"
#include "model/GameModel.h"
#include "platform/account/IPlatformAccount.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

bool IsEligible(const AbTestConfigJson& test, bool isNewUser)
{
    // No constraints means open to everyone. Otherwise each one in the list must hold, and an
    // unknown constraint never does, so it shuts out new users as well.
    return test.TestConstraints.empty() ||
           std::ranges::all_of(Split(test.TestConstraints, ','), [&](const std::string& constraint) {
               return isNewUser && constraint == AbTestingConstants::NEW_USER_CONSTRAINT_NAME;
           });
}

} // namespace

static void ReadJson(const JsonReader& json, AbTestGroupJson& group)
{
    json.Read(JSON_FIELD(group, GroupId), JSON_FIELD(group, Percentage), JSON_FIELD(group, GroupConstraints),
              JSON_FIELD(group, IsDefaultGroup));
}

static void ReadJson(const JsonReader& json, AbTestConfigJson& test)
{
    json.Read(JSON_FIELD(test, Id), JSON_FIELD(test, IsActive), JSON_FIELD(test, IsAssigning),
              JSON_FIELD(test, ForceDefault), JSON_FIELD(test, IsDeprecated),
              JSON_FIELD(test, TestConstraints), JSON_FIELD(test, TestGroups));
}

// "exp|b" gives test "exp" and group "b"; "exp" alone gives an empty group.
AbTestModel AbTestModel::FromTag(const std::string& tag, bool active)
{
    const std::vector<std::string> parts = Split(tag, '|');
    return {parts[0], parts.size() > 1 ? parts[1] : "", active};
}

AbTestingService::AbTestingService(std::shared_ptr<GameModel> gameModel)
    : gameModel(std::move(gameModel)), logger(QelLogger::GetLogger<AbTestingService>())
{}

// Has to run before Init, which drops saved tags whose test is not in configs.
void AbTestingService::SetAbTestConfig(const AbTestConfigCollection& tests)
{
    for (const AbTestConfigJson& test : tests)
        configs.Add(test.Id, test);
}

void AbTestingService::Init(bool isNewUser)
{
    // Starting from nothing lets Init run again without its saved tags being reported as
    // duplicates.
    enrolments.Clear();
    for (const std::string& tag : gameModel->AbTestGroups)
        if (const auto saved = AbTestModel::FromTag(tag, true); configs.ContainsKey(saved.TestId))
            Enrol(saved);

    for (const auto& [id, test] : configs) {
        // The order of the cases matters. Deprecation beats everything, and an enrolled player is
        // handled before IsAssigning is looked at, so closing a test to newcomers keeps those
        // already in it.
        if (test.IsDeprecated) {
            enrolments.Remove(id);
        } else if (enrolments.ContainsKey(id)) {
            // Replaces the provisional true given to the saved tag above.
            enrolments[id].TestActive = test.IsActive;
            if (test.ForceDefault)
                enrolments[id].TestGroup = *GetDefaultGroup(id);
        } else if (test.IsAssigning && IsEligible(test, isNewUser)) {
            Enrol({id, ChooseGroup(test), test.IsActive});
        }
    }
    // Saves new enrolments and group changes, and drops the tags of deprecated or vanished tests.
    gameModel->AbTestGroups = Tags();
    logger.Info("Enrolled AbTests: {0}", ListAbTestGroups());
}

void AbTestingService::Enrol(const AbTestModel& enrolment)
{
    if (enrolments.ContainsKey(enrolment.TestId))
        logger.Error("Attempting to add duplicate AbTestModel [{0}]. Ignoring.", enrolment.TestId);
    else
        enrolments.Add(enrolment.TestId, enrolment);
}

// Walks the groups with a running total until it reaches the roll. With groups of 20, 30 and 50
// percent, a roll of 35 passes the first (20) and stops at the second (50). If the groups add up
// to less than the roll, the default group is the answer. The default is fetched first, so a test
// without one throws whatever the roll.
std::string AbTestingService::ChooseGroup(const AbTestConfigJson& test) const
{
    std::string defaultGroup = *GetDefaultGroup(test.Id);
    if (test.ForceDefault)
        return defaultGroup;
    const int roll = EngineRandom::Range(1, 101);
    std::int64_t covered = 0;
    for (const AbTestGroupJson& group : test.TestGroups) {
        covered += group.Percentage;
        if (covered >= roll)
            return group.GroupId;
    }
    return defaultGroup;
}

std::vector<std::string> AbTestingService::Tags() const
{
    std::vector<std::string> tags;
    for (const auto& [id, enrolment] : enrolments)
        tags.push_back(enrolment.ToString());
    return tags;
}

std::string AbTestingService::ListAbTestGroups() const
{
    return enrolments.IsEmpty() ? "None" : fmt::format("{}", fmt::join(Tags(), ","));
}

bool AbTestingService::IsTestGroupMember(const std::string& tag, bool checkTestIsActive) const
{
    const auto wanted = AbTestModel::FromTag(tag, true);
    return IsTestGroupMember(wanted.TestId, wanted.TestGroup, checkTestIsActive);
}

// The active check uses the flag stored in the enrolment, whereas IsTestActive reads the
// configuration.
bool AbTestingService::IsTestGroupMember(const std::string& testId, const std::string& groupId,
                                         bool checkTestIsActive) const
{
    const AbTestModel* enrolment = enrolments.Find(testId);
    return enrolment && enrolment->TestGroup == groupId && (!checkTestIsActive || enrolment->TestActive);
}

bool AbTestingService::IsTestActive(const std::string& testId) const
{
    const AbTestConfigJson* test = configs.Find(testId);
    return test && test->IsActive;
}

bool AbTestingService::IsDefaultGroup(const std::string& testId, const std::string& groupId) const
{
    const AbTestConfigJson* test = configs.Find(testId);
    if (!test)
        return false;
    const auto group = std::ranges::find(test->TestGroups, groupId, &AbTestGroupJson::GroupId);
    return group != test->TestGroups.end() && group->IsDefaultGroup;
}

// An unknown test gives nullopt, but a known test without a default group throws. Callers that
// dereference the result directly pass ids taken from configs.
std::optional<std::string> AbTestingService::GetDefaultGroup(const std::string& testId) const
{
    const AbTestConfigJson* test = configs.Find(testId);
    if (!test)
        return std::nullopt;
    const auto group = std::ranges::find_if(test->TestGroups, &AbTestGroupJson::IsDefaultGroup);
    if (group == test->TestGroups.end())
        throw KeyNotFoundError(Format("The test [{0}] has no default group.", testId));
    return group->GroupId;
}

std::optional<std::string> AbTestingService::GetTestGroup(const std::string& testId) const
{
    const AbTestModel* enrolment = enrolments.Find(testId);
    return enrolment ? std::optional(enrolment->TestGroup) : std::nullopt;
}

// For a player in "exp|b" of an active test, "exp|b" shows and "exp|a" is hidden, even if "a" is
// the default group. Without an enrolment, or with the test inactive, only the default group's
// item shows. An item of an unknown test that the player is not in stays hidden.
bool AbTestingService::ShouldItemShow(const std::string& tag) const
{
    const auto item = AbTestModel::FromTag(tag, true);
    if (IsTestGroupMember(item.TestId, item.TestGroup, true))
        return true;
    if (enrolments.ContainsKey(item.TestId) && IsTestActive(item.TestId))
        return false;
    return IsDefaultGroup(item.TestId, item.TestGroup);
}

void AbTestingService::SwapTestGroups()
{
    logger.Info("Shuffling AB Test group Assignments");
    logger.Info("Old Enrollments: {0}", ListAbTestGroups());
    for (const auto& [id, test] : configs) {
        if (!enrolments.ContainsKey(id))
            continue;
        std::string& current = enrolments[id].TestGroup;
        // A copy, so that erasing the current group leaves the configuration intact. A test with
        // no other group keeps its assignment.
        std::vector<AbTestGroupJson> others = test.TestGroups;
        if (const auto own = std::ranges::find(others, current, &AbTestGroupJson::GroupId);
            own != others.end())
            others.erase(own);
        if (!others.empty())
            current = RandomExtensions::Random(others).GroupId;
    }
    gameModel->AbTestGroups = Tags();
    logger.Info("New Enrollments: {0}", ListAbTestGroups());
}

// Overrides enrolments from a comma-separated list such as "exp|b,other|a". Init clears the
// enrolments, so this has an effect only when called after it. The tests are not checked against
// configs.
void AbTestingService::SetDebugTestGroups(const LoginResult* loginResult)
{
    if (!loginResult)
        return;
    const UserDataMap& data = loginResult->InfoResultPayload.UserReadOnlyData;
    const auto forced = data.find("test_groups");
    if (forced == data.end())
        return;
    for (const std::string& tag : Split(forced->second.Value, ',')) {
        // Without the separator, FromTag would yield an empty group.
        if (tag.find('|') == std::string::npos) {
            logger.Error("Debug test group [testGroup] is malformed", Named("testGroup", tag));
            continue;
        }
        const auto enrolment = AbTestModel::FromTag(tag, true);
        enrolments.Set(enrolment.TestId, enrolment);
    }
}

void AbTestingService::SetAbTestGroup(const std::string& testId, const std::string& groupId)
{
    if (enrolments.ContainsKey(testId)) {
        enrolments[testId].TestGroup = groupId;
        return;
    }
    // Counts as active whatever the configuration says. If configs lacks the test, the next Init
    // drops the saved tag.
    Enrol({testId, groupId, true});
    gameModel->AbTestGroups = Tags();
}

// Does nothing unless the player is in exactly this group; that check also guarantees the entry
// that At reads.
void AbTestingService::RemoveAbTestGroup(const std::string& testId, const std::string& groupId)
{
    if (!IsTestGroupMember(testId, groupId, false))
        return;
    // The tag is built from the enrolment, so this comes before the removal.
    std::erase(gameModel->AbTestGroups, enrolments.At(testId).ToString());
    enrolments.Remove(testId);
}

ProcessJsonAbTestConfigCommandHandler::ProcessJsonAbTestConfigCommandHandler(
    std::shared_ptr<IAbTestingService> abTesting, std::shared_ptr<IPlatformAccount> platformAccount)
    : abTesting(std::move(abTesting)), platformAccount(std::move(platformAccount))
{}

void ProcessJsonAbTestConfigCommandHandler::Handle(const ProcessJsonAbTestConfigCommand& cmd)
{
    const QelLogger& logger = QelLogger::GetLogger<ProcessJsonAbTestConfigCommandHandler>();
    logger.Debug("Processing ab test config...");
    logger.Trace("Deserializing JSON data...");
    try {
        // Taking a document without the list for an empty one would drop every enrolment.
        std::optional<AbTestConfigCollection> tests;
        JsonReader::Parse(cmd.JsonData, [&](const JsonReader& root) { root.Read("AbTestConfig", tests); });
        // Caught below like a parse error, before the service has been touched.
        if (!tests)
            throw JsonFormatError("The document has no [AbTestConfig].");
        abTesting->SetAbTestConfig(*tests);
        const auto login = platformAccount->LastLoginResult();
        // With no login result the player counts as an existing user.
        abTesting->Init(login && login->NewlyCreated);
    } catch (...) {
        logger.Exception(std::current_exception());
        if (cmd.OnError)
            cmd.OnError(std::current_exception());
    }
}

} // namespace Tovrik
