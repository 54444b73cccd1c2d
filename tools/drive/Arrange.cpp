#include "drive/Arrange.h"

#include "backend/Database.h"
#include "backend/Operator.h"
#include "core/extensions/Text.h"
#include "data/loading/SceneRootLoading.h"
#include "data/save/ISaveService.h"
#include "drive/Script.h"
#include "drive/Spoil.h"
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "engine/TemporaryFolder.h"
#include "events/airdrops/AirDropService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/progression/RankModel.h"
#include "model/progression/StatisticModel.h"
#include "model/rewards/RewardCommands.h"
#include "platform/account/IPlatformAccount.h"
#include "support/DamagedPage.h"
#include "ui/navigation/INavigationService.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace Tovrik::Arrange {
namespace {

template <class T>
T& Loaded()
{
    if (!IsGameLoaded())
        throw JourneyError("the game has not loaded; put `start` first");
    return *Scenes::CurrentContainer().Resolve<T>();
}

} // namespace

bool IsGameLoaded()
{
    const std::string scene = SceneRootLoading::GAME_SCENE_PATH;
    return Scenes::Loaded() == std::vector{scene} && !Scenes::Roots(scene).empty() &&
           Scenes::HasContainer() && !Scenes::CurrentContainer().Resolve<ISaveService>()->IsRebooting();
}

bool IsOnMainScreen()
{
    if (!IsGameLoaded())
        return false;
    const auto navigation = Scenes::CurrentContainer().Resolve<INavigationService>();
    return !navigation->ModalOpen() && !navigation->WindowOpen();
}

void Flag(const std::string& key, int value)
{
    Loaded<GameModel>().Flags.Set(key, static_cast<std::uint8_t>(value));
}

void Resource(const std::string& id, double amount)
{
    Loaded<GameModel>().Resources->ById(id)->Set(amount);
}

void Statistic(const std::string& name, double value)
{
    Loaded<GameModel>().Stats->At(name)->Set(value);
}

void Rank(int rank)
{
    const RankCollection& ranks = Loaded<RankCollection>();
    const auto found = std::ranges::find(ranks, rank, &RankModel::Rank);
    if (found == ranks.end())
        throw JourneyError(fmt::format("this game has no rank {}", rank));
    Loaded<GameModel>().Rank.Set(*found);
}

void RankBeyondTheLast()
{
    const RankCollection& ranks = Loaded<RankCollection>();
    auto beyond = std::make_shared<RankModel>(*ranks.At(ranks.Count() - 1));
    beyond->Rank = ranks.Count() + 1;
    Loaded<GameModel>().Rank.Set(beyond);
}

void Grant(const std::string& type, const std::string& id, double value, bool celebrate)
{
    const std::optional<RewardType> parsed = ParseEnum<RewardType>(type);
    if (!parsed)
        throw JourneyError("there is no reward type " + type);
    GrantAndCelebrateRewardsCommand command;
    command.Rewards = {{RewardModel(*parsed, id, value), RewardOrigin::Support}};
    if (!celebrate)
        command.CelebrationWhiteList = {RewardType::None};
    Scenes::CurrentContainer().Resolve<IGrantAndCelebrateRewardsHandler>()->Handle(command);
}

void AirDrop(int kindId)
{
    AirDropModelCollection& kinds = *Loaded<BalanceModel>().AirDropModelCollection;
    const auto all = kinds.Values();
    const auto wanted = kinds.Get(kindId);
    kinds.Clear();
    kinds.Add(wanted);
    Loaded<AirDropService>().TriggerAirDrop();
    kinds.Clear();
    kinds.AddRange(all);
}

void Operate(const std::string& action, const std::string& subject, const std::string& value)
{
    const std::string player = Loaded<IPlatformAccount>().LastLoginResult()->PlayFabId;
    Backend::Operator backend(Folders::Data());
    const std::optional<int> amount = ParseInt(value);
    if (action == "set")
        backend.SetReadOnlyData(player, subject, value);
    else if (action == "unset")
        backend.SetReadOnlyData(player, subject, std::nullopt);
    else if (action == "grant-item")
        backend.GrantItem(player, subject, amount.value_or(1));
    else if (action == "grant-currency" && amount)
        backend.GrantCurrency(player, subject, *amount);
    else
        throw JourneyError(
            "expected: set KEY VALUE, unset KEY, grant-item ID [USES] or grant-currency CODE AMOUNT");
}

namespace {

/// The name that stands for the player's folder itself.
constexpr std::string_view THE_FOLDER = ".";

/// One spoiling of a list: what is done ("local", "cloud", "gone", "empty", "other", "log", "index", one of
/// `SPOILS`, or "" to write rubbish over a file) and to which key or path.
struct Spoiling {
    std::string Kind;
    std::string Name;
};

Spoiling ParseSpoiling(std::string_view what)
{
    Spoiling spoiling{.Kind = "", .Name = std::string(what)};
    if (const auto colon = what.find(':'); colon != std::string_view::npos) {
        spoiling.Kind = std::string(what.substr(0, colon));
        spoiling.Name = std::string(what.substr(colon + 1));
        const bool known = spoiling.Kind == "local" || spoiling.Kind == "cloud" || spoiling.Kind == "gone" ||
                           spoiling.Kind == "empty" || spoiling.Kind == "other" || spoiling.Kind == "log" ||
                           spoiling.Kind == "newer" || spoiling.Kind == "held" || spoiling.Kind == "busy" ||
                           spoiling.Kind == "index" || std::ranges::count(SPOILS, spoiling.Kind) > 0;
        if (!known)
            throw JourneyError(fmt::format(
                "[{}] is none of local, cloud, gone, empty, other, log, newer, held, busy, index, {}",
                spoiling.Kind, fmt::join(SPOILS, ", ")));
    }
    if (spoiling.Name == THE_FOLDER) {
        if (std::ranges::count(SPOILS, spoiling.Kind) == 0)
            throw JourneyError(fmt::format("[{}] spoils the player's folder itself, which only {}: can", what,
                                           fmt::join(SPOILS, ":, ")));
        return spoiling;
    }
    if (spoiling.Name.empty() || !Files::IsContainedName(spoiling.Name))
        throw JourneyError(fmt::format("[{}] is no path inside the player's folder", what));
    return spoiling;
}

/// The lock that `held:` takes, as a game still running holds it.
int held = -1;
/// The file that `busy:` keeps locked, as another program that writes to the database does.
int busy = -1;

/// SQLite's locks for a write of its own, on the bytes past the first GiB of the file that it locks for one.
/// They are taken as SQLite takes them, so that no SQLite of this process is fooled, and the runs of the
/// game, forked from here, do not inherit them.
void LockForAWrite(const std::filesystem::path& file)
{
    constexpr off_t PENDING_BYTE = 0x40000000;
    constexpr off_t LOCKED_BYTES = 2 + 510;
    busy = open(file.c_str(), O_RDWR | O_CLOEXEC);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = PENDING_BYTE;
    lock.l_len = LOCKED_BYTES;
    if (busy < 0 || fcntl(busy, F_SETLK, &lock) != 0)
        throw JourneyError(fmt::format("[{}] cannot be locked", file.string()));
}

/// Counts more steps in the making of an SQLite file than this version has, as a newer version writes it.
void MakeNewer(const std::filesystem::path& file)
{
    sqlite3* connection = nullptr;
    const bool made =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(connection, "PRAGMA user_version = 999", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string error = sqlite3_errmsg(connection);
    sqlite3_close(connection);
    if (!made)
        throw JourneyError(fmt::format("[{}] cannot be made newer: {}", file.string(), error));
}

/// The log of changes of a new backend file that another folder holds, all of whose pages are still in it, as
/// a game killed at its first start leaves it.
std::string AnotherDatabasesLog()
{
    const TemporaryFolder elsewhere;
    const Backend::Database other(elsewhere.Path());
    const std::optional<std::string> log =
        Files::Read(elsewhere / (std::string(Backend::Database::FILE_NAME) + "-wal"));
    if (!log || log->empty())
        throw JourneyError("a new backend file left no log of changes");
    return *log;
}

} // namespace

void CheckSpoil(const std::string& list)
{
    for (const std::string& what : Split(list, ','))
        ParseSpoiling(Trim(what));
}

bool SpoilsTheFolder(const std::string& list)
{
    return std::ranges::any_of(Split(list, ','), [](const std::string& what) {
        return ParseSpoiling(Trim(what)).Name == THE_FOLDER;
    });
}

void Spoil(const std::filesystem::path& dataDir, const std::string& what)
{
    // Each time other rubbish, as each new fault would be.
    static int spoilt = 0;
    const std::string rubbish = fmt::format("spoilt by the journey, {} times", ++spoilt);
    const auto [kind, name] = ParseSpoiling(what);
    // A game that held the folder at the last spoiling has quit since.
    if (held >= 0)
        close(std::exchange(held, -1));
    if (busy >= 0)
        close(std::exchange(busy, -1));
    if (name == THE_FOLDER) {
        // The played folder goes, as whatever stands at a path of it goes for what is put there. A target is
        // made beside, in the folder that holds the player's.
        const std::filesystem::path folder = dataDir.lexically_normal();
        Tovrik::Spoil(folder.has_filename() ? folder : folder.parent_path(), kind);
    } else if (kind == "local") {
        Preferences::Open(dataDir);
        Preferences::SetString(name, rubbish);
        Preferences::Save();
        Preferences::Close();
    } else if (kind == "cloud") {
        Backend::Operator backend(dataDir);
        const auto players = backend.Players();
        if (players.empty())
            throw JourneyError("the backend has no player yet");
        const auto latest = std::ranges::max_element(players, {}, &Backend::PlayerSummary::LastLogin);
        backend.SetUserData(latest->Id, name, rubbish);
    } else if (kind == "gone") {
        std::filesystem::remove(dataDir / name);
    } else if (kind == "empty") {
        // What a power cut leaves of a file on some file systems.
        Files::Write(dataDir / name, "");
    } else if (kind == "other") {
        // A sound device id, but not the one that signed in: as a copy from another folder leaves it.
        Files::Write(dataDir / name, Encoding::ToHex(Encoding::SecureRandomBytes(24)) + "\n");
    } else if (kind == "log") {
        // Beside the database, as a tool that restores files from different folders or moments leaves it.
        Files::Write(dataDir / (name + "-wal"), AnotherDatabasesLog());
    } else if (kind == "newer") {
        MakeNewer(dataDir / name);
    } else if (kind == "held") {
        // Until the next spoiling. The runs of the game are forked from here, and an opening of their own
        // finds the file locked.
        held = open((dataDir / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (held < 0 || flock(held, LOCK_EX | LOCK_NB) != 0)
            throw JourneyError(fmt::format("[{}] cannot be locked", name));
    } else if (kind == "busy") {
        // Until the next spoiling.
        LockForAWrite(dataDir / name);
    } else if (kind == "index") {
        if (!DamagePage(dataDir / name, ""))
            throw JourneyError(fmt::format("[{}] has no index to damage", name));
    } else if (kind.empty()) {
        Files::Write(dataDir / name, rubbish);
    } else {
        Tovrik::Spoil(dataDir / name, kind);
    }
}

} // namespace Tovrik::Arrange
