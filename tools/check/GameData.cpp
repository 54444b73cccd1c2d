/*
 * Loads the balance and live documents of a content tree and runs the rules of the game's data on
 * them. ReadGameDocuments gathers the texts by path. CheckGameData then parses the schedule and
 * the A/B tests before the balances, because a balance takes its theme from the schedule and the
 * store rules need the group tags. Findings go into one shared Problems list, so a document that
 * fails to load becomes an entry there and the others are still examined. CheckEverything puts
 * these findings after those of the files.
 */
#include "check/GameData.h"

#include "check/Rules.h"
#include "content/Packer.h"
#include "data/JsonReader.h"
#include "data/ProcessJsonBalanceCommand.h"
#include "model/BalanceModel.h"

namespace Tovrik::Content {
namespace {

const std::string SCHEDULE = "live/schedule.json";
const std::string AB_TESTS = "live/ab-tests.json";
const std::string EVERGREEN = "evergreen";

/// Returns the tags of all groups: the test's id, "|" and the group's.
std::set<std::string> ReadAbGroups(const Row& file, const std::string& text)
{
    // Tags are kept even for a test that breaks a rule below, so store rows that name its groups
    // are not reported as well.
    std::set<std::string> tags;
    const auto readTest = [&](const JsonReader& test) {
        std::string id;
        int total = 0;
        int defaults = 0;
        test.Read("Id", id);
        if (const auto groups = test.Member("TestGroups")) {
            groups->ForEachElement([&](const JsonReader& group) {
                std::string name;
                int percentage = 0;
                bool isDefault = false;
                group.Read("GroupId", name);
                group.Read("Percentage", percentage);
                group.Read("IsDefaultGroup", isDefault);
                tags.insert(id + "|" + name);
                total += percentage;
                defaults += isDefault;
            });
        }
        // The sums are judged once the groups are read: 50 and 50 pass, 50 and 40 do not. A test
        // without TestGroups has sums of 0 and breaks both rules.
        const Row row = file.At("AbTestConfig", id);
        row.Require(total == 100, "its percentages must add up to 100");
        row.Require(defaults == 1, "it must have one default group");
    };
    JsonReader::Parse(text, [&](const JsonReader& root) {
        if (const auto tests = root.Member("AbTestConfig"))
            tests->ForEachElement(readTest);
    });
    return tags;
}

/// Throws what would stop the game from starting on this balance.
JsonData Load(const std::string& text, BalanceType type)
{
    // Hands a loading error back to the caller as an exception, which CheckGameData turns into a
    // problem of that file.
    const auto rethrow = [](const std::exception_ptr& error) { std::rethrow_exception(error); };
    ProcessJsonBalanceCommandHandler().Handle({std::make_shared<BalanceModel>(type), text, rethrow});
    return JsonData::Parse(text);
}

std::string ThemeOf(const std::string& balanceId, const LteScheduleJsonData& schedule)
{
    // The first match wins: rows of LteBalanceData, then one-offs, then the balance's own id as
    // its theme.
    for (const LteData& row : schedule.LteBalanceData)
        if (row.BalanceId == balanceId)
            return row.ThemeId;
    for (const LteOneOff& row : schedule.LteOneOff)
        if (row.BalanceId == balanceId)
            return row.ThemeId;
    return balanceId;
}

} // namespace

GameDocuments ReadGameDocuments(const ContentTree& tree)
{
    GameDocuments documents;
    for (const char* folder : {"balance", "live"})
        for (const SourceFile& file : tree.Below(folder))
            documents[file.Path] = file.Read();
    return documents;
}

void CheckGameData(const GameDocuments& documents, const ContentTree& tree, const StringTables& strings,
                   Problems& problems)
{
    // Runs a check on one document. A missing document or an exception is reported under its path
    // and goes no further.
    const auto examine = [&](const std::string& path, const auto& check) {
        const Row file(path, problems);
        try {
            const auto document = documents.find(path);
            if (file.Require(document != documents.end(), "the game cannot start without this file"))
                check(file, document->second);
        } catch (const std::exception& error) {
            file.Report("{}", error.what());
        }
    };

    LteScheduleJsonData schedule;
    std::set<std::string> abGroups;
    // If parsing throws, the schedule stays empty and themes fall back to the balance ids.
    examine(SCHEDULE,
            [&](const Row&, const std::string& text) { schedule = LteScheduleJsonData::Parse(text); });
    // The A/B tests may be absent; then no tag is known, and a store row that names one is
    // reported.
    if (documents.contains(AB_TESTS))
        examine(AB_TESTS,
                [&](const Row& file, const std::string& text) { abGroups = ReadAbGroups(file, text); });

    // The evergreen id is put in by hand so that its absence is reported; the others come from the
    // files found.
    std::set<std::string> ids{EVERGREEN};
    for (const auto& [path, text] : documents)
        if (path.starts_with("balance/"))
            ids.insert(std::filesystem::path(path).stem().string());

    Balances balances;
    for (const std::string& id : ids) {
        examine("balance/" + id + ".json", [&](const Row& file, const std::string& text) {
            const bool isEvergreen = id == EVERGREEN;
            // An exception in Load leaves no entry, so the map holds just the balances that
            // loaded. It must be complete before the loop below, as CheckEconomy looks at the
            // other balances too.
            balances.try_emplace(id, file,
                                 Load(text, isEvergreen ? BalanceType::Evergreen : BalanceType::Lte),
                                 isEvergreen, Assets(tree, strings, ThemeOf(id, schedule)));
        });
    }

    for (const auto& [id, balance] : balances) {
        CheckEconomy(balance, balances);
        CheckProgression(balance);
        CheckCards(balance);
        CheckStore(balance, abGroups);
        CheckExtras(balance);
    }
    // Operations and the schedule are checked against the evergreen balance, so both are skipped
    // if it did not load.
    if (const auto town = balances.find(EVERGREEN); town != balances.end()) {
        CheckOperations(town->second);
        CheckSchedule(Row(SCHEDULE, problems), schedule, town->second, balances);
    }
}

std::vector<std::string> CheckEverything(const std::vector<std::filesystem::path>& roots)
{
    std::vector<std::string> all = Check(roots);
    // Takes the problems met while building the tree and the string tables again; they are
    // dropped, as Check has listed those of the files.
    Problems reportedAlready;
    const ContentTree tree(roots, reportedAlready);
    Problems problems;
    CheckGameData(ReadGameDocuments(tree), tree, StringTables(tree, reportedAlready), problems);
    all.insert(all.end(), problems.All().begin(), problems.All().end());
    return all;
}

} // namespace Tovrik::Content
