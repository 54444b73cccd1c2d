#include "backend/Database.h"

#include "backend/Call.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Tovrik::Backend {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

/// Below this much room on the disk of the file, its log of changes is emptied into it at each commit rather
/// than grown to a thousand pages, so that it takes no more of the last room than one commit needs. The game
/// keeps as much for its saves.
constexpr std::uintmax_t ROOM_FOR_SAVES = 4 << 20;

bool IsNearlyFull(const std::filesystem::path& folder)
{
    struct statvfs disk {};
    return ::statvfs(folder.c_str(), &disk) == 0 &&
           static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < ROOM_FOR_SAVES;
}

/// Whether the disk of the file has room for a commit that grows it by `bytes`, which the log takes before
/// the file does, and still leaves `left`.
bool HasRoomFor(const std::filesystem::path& folder, std::uintmax_t bytes, std::uintmax_t left)
{
    struct statvfs disk {};
    return ::statvfs(folder.c_str(), &disk) != 0 ||
           static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize >= 2 * bytes + left;
}

Database::FailureWatch failureWatch;
Database::SetAsideWatch setAsideWatch;

// A file's user_version counts the steps applied to it. Add steps; never edit one that has shipped.
// Times are milliseconds since 1970. Columns named *_hash hold the SHA-256 of a secret.
constexpr std::array MIGRATIONS = {R"sql(
    CREATE TABLE players(
        id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, created INTEGER NOT NULL, last_login INTEGER NOT NULL,
        language TEXT NOT NULL DEFAULT '', rank INTEGER NOT NULL DEFAULT 1,
        data_version INTEGER NOT NULL DEFAULT 0, identity_hash TEXT UNIQUE);
    CREATE TABLE devices(device_hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players);
    CREATE TABLE auth_codes(code_hash TEXT PRIMARY KEY, identity_hash TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE TABLE sessions(
        ticket_hash TEXT PRIMARY KEY, entity_token_hash TEXT NOT NULL UNIQUE,
        player TEXT NOT NULL REFERENCES players, expires INTEGER NOT NULL);
    CREATE INDEX sessions_by_expiry ON sessions(expires);
    CREATE TABLE player_data(
        player TEXT NOT NULL REFERENCES players, read_only INTEGER NOT NULL, key TEXT NOT NULL,
        updated INTEGER NOT NULL, value TEXT NOT NULL, PRIMARY KEY(player, read_only, key));
    CREATE TABLE items(
        id TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players, item_id TEXT NOT NULL,
        uses INTEGER NOT NULL, currency TEXT NOT NULL);
    CREATE INDEX items_by_player ON items(player);
    CREATE TABLE currencies(
        player TEXT NOT NULL REFERENCES players, code TEXT NOT NULL, amount INTEGER NOT NULL,
        PRIMARY KEY(player, code));
    CREATE TABLE leaderboards(id TEXT PRIMARY KEY, opened INTEGER NOT NULL);
    CREATE TABLE scores(
        leaderboard TEXT NOT NULL REFERENCES leaderboards, player TEXT NOT NULL REFERENCES players,
        score INTEGER NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY(leaderboard, player));
    CREATE INDEX scores_by_place ON scores(leaderboard, score DESC, reached);
    CREATE TABLE records(id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, body TEXT NOT NULL);
    CREATE INDEX records_by_kind ON records(kind);
)sql",
                                   R"sql(
    CREATE TABLE receipts(
        player TEXT NOT NULL REFERENCES players, request_id TEXT NOT NULL, call TEXT NOT NULL,
        made INTEGER NOT NULL, answer TEXT NOT NULL, PRIMARY KEY(player, request_id));
    CREATE INDEX receipts_by_age ON receipts(made);
)sql",
                                   R"sql(
    ALTER TABLE players ADD COLUMN value_to_date INTEGER NOT NULL DEFAULT 0;
)sql",
                                   R"sql(
    CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player, expires);
    CREATE INDEX IF NOT EXISTS devices_by_player ON devices(player);
)sql",
                                   R"sql(
    ALTER TABLE player_data ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
    UPDATE player_data SET bytes = length(CAST(json_quote(value) AS BLOB)) - 2;
    CREATE INDEX player_data_bytes ON player_data(player, read_only, bytes);
)sql",
                                   // `used` orders an account's sessions by their last use, the greatest
                                   // last. Before it the expiry, renewed at most hourly, was all there was.
                                   R"sql(
    ALTER TABLE sessions ADD COLUMN used INTEGER NOT NULL DEFAULT 0;
    UPDATE sessions SET used = expires;
    DROP INDEX IF EXISTS sessions_by_player;
    CREATE INDEX sessions_by_use ON sessions(player, used);
)sql"};

/// SQLite gives its side files the mode of the main one. The file is made without being opened,
/// because closing any descriptor of it would drop the locks that this process holds on it.
void CreateOwnerOnly(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    if (::mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0) != 0 && errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "Cannot create " + file.string());
}

/// Each column of each table in the database, as `table.column`.
std::set<std::string> ColumnsOf(sqlite3* connection)
{
    std::set<std::string> columns;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(
            connection,
            "SELECT m.name || '.' || c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
            "WHERE m.type = 'table'",
            -1, &select, nullptr) != SQLITE_OK)
        return columns;
    while (sqlite3_step(select) == SQLITE_ROW)
        columns.emplace(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    sqlite3_finalize(select);
    return columns;
}

/// What the steps make of an empty database.
const std::set<std::string>& ColumnsOfEveryStep()
{
    static const std::set<std::string> columns = [] {
        sqlite3* memory = nullptr;
        sqlite3_open(":memory:", &memory);
        for (const char* step : MIGRATIONS)
            sqlite3_exec(memory, step, nullptr, nullptr, nullptr);
        std::set<std::string> made = ColumnsOf(memory);
        sqlite3_close(memory);
        return made;
    }();
    return columns;
}

namespace fs = std::filesystem;

fs::path LogOf(const fs::path& file)
{
    return file.string() + "-wal";
}

fs::path JournalOf(const fs::path& file)
{
    return file.string() + "-journal";
}

/// What SQLite reads into the file before the game can look at either: its log of changes, and a rollback
/// journal, which it plays back at the first reading whatever mode the file keeps.
std::array<fs::path, 2> ReadInto(const fs::path& file)
{
    return {LogOf(file), JournalOf(file)};
}

/// The file and its log as they were before SQLite read the log into the file; the file's name is given to
/// the copy only once both are whole.
fs::path CopyBeforeLog(const fs::path& file)
{
    return file.string() + ".before-log";
}

bool IsFilled(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return !error && size > 0;
}

bool HasLog(const fs::path& file)
{
    return IsFilled(LogOf(file));
}

/// The count of steps that the header of the file gives, as SQLite's file format lays it out (the user
/// version, at byte 60), read without opening it as a database, which would make a log and its index beside
/// it. Nothing for a file that has no such header.
std::optional<std::uint32_t> StepsInHeader(const fs::path& file)
{
    constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
    constexpr std::size_t USER_VERSION_AT = 60;
    std::array<char, USER_VERSION_AT + 4> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) || std::string_view(header.data(), MAGIC.size()) != MAGIC)
        return std::nullopt;
    std::uint32_t steps = 0;
    for (std::size_t at = USER_VERSION_AT; at < header.size(); ++at)
        steps = steps << 8 | static_cast<unsigned char>(header[at]);
    return steps;
}

/// The path as a URI's, every byte but the unreserved ones and the slashes written as %XX.
std::string Uri(const fs::path& file)
{
    std::string uri;
    for (const unsigned char c : file.string())
        if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos)
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    return uri;
}

/// The first free "<file>.damaged-<n>".
fs::path DamagedName(const fs::path& file)
{
    fs::path kept;
    int number = 0;
    do
        kept = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(fs::symlink_status(kept)));
    return kept;
}

/// Renames the file and its log of changes, which belongs to it, and drops what can be made again. Where this
/// opening copied both before SQLite read the log, that copy is what the file was, and is kept instead.
fs::path SetAsideDamaged(const fs::path& file, bool copied)
{
    const fs::path copy = CopyBeforeLog(file);
    const fs::path& from = copied ? copy : file;
    const fs::path kept = DamagedName(file);
    if (setAsideWatch)
        setAsideWatch(kept, Database::SetAsideKind::Damaged);
    fs::rename(from, kept);
    for (std::size_t side = 0; side < ReadInto(file).size(); ++side)
        if (fs::exists(fs::symlink_status(ReadInto(from)[side])))
            fs::rename(ReadInto(from)[side], ReadInto(kept)[side]);
    if (copied)
        for (const fs::path& made : {file, LogOf(file), JournalOf(file)})
            fs::remove(made);
    fs::remove(file.string() + "-shm");
    fmt::print(stderr, "The backend's database is damaged. It is kept as [{}].\n", kept.string());
    return kept;
}

/// Whether the file's header says that it keeps a write-ahead log (byte 18 of SQLite's file format: 2), as
/// every file of the backend does from its first write: a rollback journal beside it is none of its own.
bool KeepsLog(const fs::path& file)
{
    constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
    constexpr std::size_t WRITE_VERSION_AT = 18;
    std::array<char, WRITE_VERSION_AT + 1> header{};
    std::ifstream stream(file, std::ios::binary);
    return stream.read(header.data(), header.size()) &&
           std::string_view(header.data(), MAGIC.size()) == MAGIC && header[WRITE_VERSION_AT] == 2;
}

/// Renames a log of changes or a journal beside the file that is not the file's own to
/// "<its name>.damaged-<n>", as it was, so that the file opens as it is; the log's index is made again from a
/// log, and goes.
fs::path SetAsideLogAlone(const fs::path& file, const fs::path& log)
{
    const fs::path kept = DamagedName(log);
    if (setAsideWatch)
        setAsideWatch(kept, Database::SetAsideKind::LogNotItsOwn);
    fs::rename(log, kept);
    std::error_code ignored;
    fs::remove(file.string() + "-shm", ignored);
    fmt::print(stderr,
               "A log of changes beside the backend's database was not its own. It is kept as [{}], and the "
               "backend goes on from the file as it is.\n",
               kept.string());
    return kept;
}

/// Copies `from` to `to` readable by its owner only, in one step and on the disk when it returns.
void CopyToDisk(const fs::path& from, const fs::path& to)
{
    std::ifstream stream(from, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (!stream.good() && !stream.eof())
        throw fs::filesystem_error("Cannot read", from, std::make_error_code(std::errc::io_error));
    const fs::path draft = to.string() + ".part";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw fs::filesystem_error("Cannot write", draft, std::error_code(errno, std::generic_category()));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += static_cast<std::size_t>(step);
    }
    const int error = written < bytes.size() || ::fsync(descriptor) != 0 ? errno : 0;
    ::close(descriptor);
    if (error != 0 || written < bytes.size()) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw fs::filesystem_error("Cannot write", draft, std::error_code(error, std::generic_category()));
    }
    fs::rename(draft, to);
}

/// Unless a copy kept at an earlier start still waits for its host's word: that one holds the older state.
/// Returns whether it copied.
bool KeepCopyBeforeLog(const fs::path& file)
{
    const fs::path copy = CopyBeforeLog(file);
    std::error_code error;
    if (std::ranges::none_of(ReadInto(file), IsFilled) || fs::exists(copy, error) ||
        fs::file_size(file, error) == 0 || error)
        return false;
    // The room that the saves need is not given to the copy.
    std::uintmax_t size = fs::file_size(file);
    for (const fs::path& side : ReadInto(file))
        if (IsFilled(side))
            size += fs::file_size(side);
    if (const fs::space_info disk = fs::space(file.parent_path(), error);
        error || disk.available < size + ROOM_FOR_SAVES) {
        fmt::print(stderr,
                   "The backend's database is not copied before its log is read: the disk is nearly full.\n");
        return false;
    }
    try {
        for (std::size_t side = 0; side < ReadInto(file).size(); ++side)
            if (IsFilled(ReadInto(file)[side]))
                CopyToDisk(ReadInto(file)[side], ReadInto(copy)[side]);
        CopyToDisk(file, copy);
        return true;
    } catch (const fs::filesystem_error& failure) {
        // As on a full disk: the file opens as it would have without the copy.
        fmt::print(stderr, "The backend's database could not be copied before its log was read: {}\n",
                   failure.what());
        for (const fs::path& side : ReadInto(copy))
            fs::remove(side, error);
        return false;
    }
}

} // namespace

std::optional<std::filesystem::path> Database::SetAsideCopyBeforeLog(const std::filesystem::path& dataDir)
{
    const fs::path file = fs::absolute(dataDir / FILE_NAME);
    const fs::path copy = CopyBeforeLog(file);
    if (!fs::exists(copy))
        return std::nullopt;
    const fs::path kept = DamagedName(file);
    if (setAsideWatch)
        setAsideWatch(kept, SetAsideKind::CopyBeforeLog);
    fs::rename(copy, kept);
    for (std::size_t side = 0; side < ReadInto(file).size(); ++side)
        if (fs::exists(ReadInto(copy)[side]))
            fs::rename(ReadInto(copy)[side], ReadInto(kept)[side]);
    fmt::print(
        stderr,
        "The backend's database no longer knew the account once its log was read. It is kept as [{}].\n",
        kept.string());
    return kept;
}

void Database::DropCopyBeforeLog(const std::filesystem::path& dataDir)
{
    const fs::path copy = CopyBeforeLog(fs::absolute(dataDir / FILE_NAME));
    std::error_code ignored;
    for (const fs::path& made : {copy, LogOf(copy), JournalOf(copy)}) {
        fs::remove(made, ignored);
        // What a kill in the middle of a copy left.
        fs::remove(made.string() + ".part", ignored);
    }
}

bool Database::CopyBeforeLogHoldsAccounts(const std::filesystem::path& dataDir)
{
    const fs::path copy = CopyBeforeLog(fs::absolute(dataDir / FILE_NAME));
    if (!fs::exists(copy))
        return false;
    // Immutable, so that SQLite neither plays the journal back into the copy nor reads its log.
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(fmt::format("file:{}?immutable=1", Uri(copy)).c_str(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, Closer> connection(opened);
    sqlite3_stmt* count = nullptr;
    if (status != SQLITE_OK || sqlite3_prepare_v2(connection.get(), "SELECT count(*) FROM players", -1,
                                                  &count, nullptr) != SQLITE_OK)
        return true;
    const bool holds = sqlite3_step(count) != SQLITE_ROW || sqlite3_column_int64(count, 0) > 0;
    sqlite3_finalize(count);
    return holds;
}

namespace {

/// The ids of the accounts that `uri` holds, read-only; nothing where it cannot be read.
std::optional<std::set<std::string>> AccountsIn(const std::string& uri)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    sqlite3_stmt* select = nullptr;
    if (status != SQLITE_OK ||
        sqlite3_prepare_v2(connection.get(), "SELECT id FROM players", -1, &select, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::set<std::string> ids;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW)
        ids.emplace(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    sqlite3_finalize(select);
    if (step != SQLITE_DONE)
        return std::nullopt;
    return ids;
}

} // namespace

bool Database::CopyBeforeLogHoldsAccountsLost(const std::filesystem::path& dataDir)
{
    const fs::path file = fs::absolute(dataDir / FILE_NAME);
    const fs::path copy = CopyBeforeLog(file);
    if (!fs::exists(copy))
        return false;
    // The copy as it is, without its log or journal, as above; the file as its host reads it.
    const std::optional<std::set<std::string>> kept =
        AccountsIn(fmt::format("file:{}?immutable=1", Uri(copy)));
    const std::optional<std::set<std::string>> now = AccountsIn(fmt::format("file:{}?mode=ro", Uri(file)));
    return kept && now &&
           std::ranges::any_of(*kept, [&](const std::string& id) { return !now->contains(id); });
}

std::int64_t Row::Int(std::size_t column) const
{
    const std::string& text = Text(column);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Database::WatchFailures(FailureWatch watch)
{
    failureWatch = std::move(watch);
}

void Database::WatchSetAside(SetAsideWatch watch)
{
    setAsideWatch = std::move(watch);
}

Database::Database(const std::filesystem::path& dataDir, bool checkEveryPage, std::uintmax_t maxBytes)
{
    const auto file = std::filesystem::absolute(dataDir / FILE_NAME);
    folder = file.parent_path();
    try {
        Open(file, checkEveryPage);
    } catch (const DamagedDatabaseError&) {
        // Kept as it was: closing it would otherwise move what its log of changes holds into it.
        if (connection)
            sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        connection.reset();
        setAside = SetAsideDamaged(file, std::exchange(copiedBeforeLog, false));
        Open(file, checkEveryPage);
    }
    // Only now, so that a file opened at its bound, or past one made smaller, is still brought up to date.
    this->maxBytes = maxBytes;
    pageBytes = First("PRAGMA page_size")->Int(0);
}

void Database::Open(const std::filesystem::path& file, bool checkEveryPage)
{
    // A newer version's file is left as it was, without even the log and its index that an opening makes.
    if (const std::optional<std::uint32_t> steps = StepsInHeader(file);
        steps && *steps > MIGRATIONS.size() && !HasLog(file))
        throw NewerDatabaseError("The backend database was written by a newer version of the game");
    // SQLite would play it back into the file all the same, at the first reading.
    if (IsFilled(JournalOf(file)) && KeepsLog(file))
        logsSetAside.push_back(SetAsideLogAlone(file, JournalOf(file)));
    // A journal is played back at the first reading, before the version is known, and so is copied first.
    const bool journalPlayed = IsFilled(JournalOf(file));
    copiedBeforeLog = checkEveryPage && journalPlayed && KeepCopyBeforeLog(file);
    CreateOwnerOnly(file);

    sqlite3* opened = nullptr;
    // URIs for the file as it is without its log, attached below.
    const int status =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    if (status != SQLITE_OK)
        Fail();

    sqlite3_busy_timeout(connection.get(), BUSY_TIMEOUT_MS);
    // Before anything is written to it, not even the journal's mode.
    RefuseNewerVersion();
    // Reading the log has changed neither the file nor the log yet; the first write or the closing would.
    copiedBeforeLog = copiedBeforeLog || (checkEveryPage && KeepCopyBeforeLog(file));
    if (HasLog(file) && !LogIsItsOwn(file, checkEveryPage)) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        connection.reset();
        logsSetAside.push_back(SetAsideLogAlone(file, LogOf(file)));
        if (std::exchange(copiedBeforeLog, false))
            DropCopyBeforeLog(folder);
        Open(file, checkEveryPage);
        return;
    }
    // The copy is what the file holds with its log, as this connection reads them still. One that holds no
    // account, as the new file that a start killed in its first write left in the place of a damaged one,
    // keeps nothing of the player's, and told of, it would stand beside their own file as theirs.
    if (copiedBeforeLog && !journalPlayed && HoldsNoAccount()) {
        DropCopyBeforeLog(folder);
        copiedBeforeLog = false;
    }
    // A file whose header is sound but a page of which is not, as a disk or a cut copy may leave it, would
    // fail every call that reads that page, the login among them, at every start; one whose index lacks rows
    // of its table, as pages of two files or moments leave it, would find an account by one and not the
    // other.
    if (checkEveryPage)
        if (const auto check = First("PRAGMA integrity_check(1)"); !check || check->Text(0) != "ok")
            throw DamagedDatabaseError(fmt::format(
                "{}: {}", FILE_NAME, check ? check->Text(0) : std::string("it cannot be checked")));
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    Migrate();
    // A sound file that counts every step but has lost a table or a column of them, as a tool may leave it,
    // would fail every call that needs it: it is as damaged as one that is no database.
    const std::set<std::string> columns = ColumnsOf(connection.get());
    for (const std::string& column : ColumnsOfEveryStep())
        if (!columns.contains(column))
            throw DamagedDatabaseError(fmt::format("{}: it has lost {}", FILE_NAME, column));
}

Database::~Database() = default;

bool Database::LogIsItsOwn(const fs::path& file, bool checkEveryPage)
{
    // What a statement counts, without the failures that `First` reports: a file that is damaged with its log
    // or without it is no answer here.
    const auto count = [this](const std::string& sql) -> std::optional<std::int64_t> {
        sqlite3_stmt* statement = nullptr;
        std::optional<std::int64_t> counted;
        if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            counted = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return counted;
    };
    const auto isWhole = [this](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        const bool whole =
            sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        sqlite3_finalize(statement);
        return whole;
    };
    // Immutable, so that SQLite reads the file alone, without its log.
    if (sqlite3_exec(connection.get(),
                     fmt::format("ATTACH 'file:{}?immutable=1' AS alone", Uri(file)).c_str(), nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        return true;
    bool own = true;
    // The file alone, sound and with accounts, is what it was before the log; a file that holds none yet, as
    // a new one whose every page is still in its log, has nothing to lose.
    if (count("SELECT count(*) FROM alone.sqlite_master WHERE type = 'table' AND name = 'players'") == 1 &&
        (!checkEveryPage || isWhole("PRAGMA alone.integrity_check(1)"))) {
        // The backend never deletes an account, an account never changes when it was made, and the count of
        // its saves only grows: a log with which one goes back is of an earlier moment of the file.
        const std::optional<std::int64_t> lost =
            count("SELECT count(*) FROM alone.players AS was WHERE NOT EXISTS (SELECT 1 FROM main.players AS "
                  "now WHERE now.id = was.id AND now.created = was.created AND now.data_version >= "
                  "was.data_version)");
        own = lost == 0 && (!checkEveryPage || isWhole("PRAGMA main.integrity_check(1)"));
    }
    sqlite3_exec(connection.get(), "DETACH alone", nullptr, nullptr, nullptr);
    return own;
}

bool Database::HoldsNoAccount()
{
    // Nothing is known of a file that cannot be read, which may hold them.
    const auto count = [this](const char* sql) -> std::optional<std::int64_t> {
        sqlite3_stmt* statement = nullptr;
        std::optional<std::int64_t> counted;
        if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            counted = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return counted;
    };
    const std::optional<std::int64_t> tables =
        count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'players'");
    return tables == 0 || (tables == 1 && count("SELECT count(*) FROM players") == 0);
}

void Database::Migrate()
{
    Transaction transaction(*this);
    const std::size_t applied = RefuseNewerVersion();
    for (std::size_t step = applied; step < MIGRATIONS.size(); ++step) {
        try {
            RunScript(MIGRATIONS[step]);
        } catch (const DatabaseError& error) {
            // A step that cannot be applied to a sound file shows that the file does not hold what its count
            // of steps says, as when a tool has set the count back or another program made the file. A full
            // or failing disk is another fault.
            if (sqlite3_errcode(connection.get()) != SQLITE_ERROR)
                throw;
            throw DamagedDatabaseError(error.what());
        }
        RunScript(fmt::format("PRAGMA user_version = {}", step + 1).c_str());
    }
    transaction.Commit();
}

std::size_t Database::RefuseNewerVersion()
{
    const auto applied = static_cast<std::size_t>(First("PRAGMA user_version")->Int(0));
    if (applied > MIGRATIONS.size()) {
        // Closing the file would otherwise move the changes that a newer version left in its log into it.
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw NewerDatabaseError("The backend database was written by a newer version of the game");
    }
    return applied;
}

int Database::Execute(const char* sql, Parameters parameters)
{
    Query(sql, parameters);
    return sqlite3_changes(connection.get());
}

std::vector<Row> Database::Query(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const auto& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        const int status = text ? sqlite3_bind_text64(statement, ++index, text->empty() ? "" : text->data(),
                                                      text->size(), SQLITE_STATIC, SQLITE_UTF8)
                                : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter));
        if (status != SQLITE_OK)
            Fail();
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    if (status != SQLITE_DONE)
        Fail();
    return rows;
}

std::optional<Row> Database::First(const char* sql, Parameters parameters)
{
    auto rows = Query(sql, parameters);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Database::Pages()
{
    return First("PRAGMA page_count")->Int(0);
}

void Database::RunScript(const char* sql)
{
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
}

void Database::Fail() const
{
    const std::string message = fmt::format("{}: {}", FILE_NAME, sqlite3_errmsg(connection.get()));
    const int status = sqlite3_errcode(connection.get());
    if (failureWatch)
        failureWatch(status, sqlite3_system_errno(connection.get()), folder);
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT)
        throw DamagedDatabaseError(message);
    if (status == SQLITE_BUSY || status == SQLITE_LOCKED)
        throw DatabaseBusyError(message);
    throw DatabaseError(message);
}

Turns::Clock::duration Turns::Start(const std::string& caller) const
{
    const auto end = ends.find(caller);
    return end == ends.end() ? now : std::max(now, end->second);
}

std::list<Turns::Waiting>::const_iterator Turns::Next() const
{
    // Of those level, the caller whose last turn ended longest ago, one never seen first.
    const auto rank = [this](const Waiting& waiter) {
        const auto end = ends.find(waiter.Caller);
        return std::pair(Start(waiter.Caller), end == ends.end() ? Clock::duration::min() : end->second);
    };
    auto next = waiting.begin();
    for (auto other = waiting.begin(); other != waiting.end(); ++other) {
        if (rank(*other) < rank(*next))
            next = other;
    }
    return next;
}

void Turns::Take(std::string_view caller)
{
    std::unique_lock lock(mutex);
    const auto mine = waiting.insert(waiting.end(), Waiting{std::string(caller)});
    turned.wait(lock, [&] { return !held && Next() == mine; });
    now = Start(mine->Caller);
    holder = std::move(mine->Caller);
    waiting.erase(mine);
    held = true;
    since = Clock::now();
}

void Turns::Give()
{
    {
        const std::scoped_lock lock(mutex);
        ends[holder] = now + (Clock::now() - since);
        held = false;
        // Those whose last turn ended before this one began start level with any other: forget them.
        if (ends.size() > 2 * (waiting.size() + 1))
            std::erase_if(ends, [this](const auto& end) { return end.second <= now; });
    }
    turned.notify_all();
}

Transaction::Transaction(Database& db, std::string_view caller) : db(db)
{
    db.turns.Take(caller);
    db.storing = false;
    try {
        db.RunScript("BEGIN IMMEDIATE");
        if (db.maxBytes > 0)
            pagesBefore = db.Pages();
    } catch (...) {
        db.turns.Give();
        throw;
    }
}

Transaction::~Transaction()
{
    if (!committed)
        sqlite3_exec(db.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    db.turns.Give();
}

void Transaction::Commit()
{
    // Every address's budgets together can still outgrow the disk, and once it is full every player's saves
    // fail. So the file as a whole has a bound, and so has the room that it leaves on its disk, which may be
    // less: a call that would take it past either is refused, and one that frees as much as it adds, as a
    // save no larger than the one it replaces, is not. Stores stop short of both, for a login, a purchase or
    // a score takes little and would otherwise find no room once they had taken all, and a game could no
    // longer sign in again.
    if (db.maxBytes > 0) {
        const std::int64_t pages = db.Pages();
        const std::uintmax_t most =
            db.storing ? db.maxBytes - db.maxBytes / Database::STORES_LEAVE : db.maxBytes;
        const auto grown =
            static_cast<std::uintmax_t>(std::max<std::int64_t>(pages - pagesBefore, 0) * db.pageBytes);
        if (grown > 0 && (std::cmp_greater(pages * db.pageBytes, most) ||
                          !HasRoomFor(db.folder, grown, db.storing ? 2 * ROOM_FOR_SAVES : ROOM_FOR_SAVES)))
            throw Refusal(Errors::STORAGE_FULL,
                          "The server has no room to keep more; what it kept before is unchanged");
    }
    db.RunScript("COMMIT");
    committed = true;
    // What the log held is in the file itself then, and the log's room goes back to the disk. A checkpoint
    // that cannot be made now is made at a later commit.
    if (IsNearlyFull(db.folder))
        sqlite3_wal_checkpoint_v2(db.connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

} // namespace Tovrik::Backend
