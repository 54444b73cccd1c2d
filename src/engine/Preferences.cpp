#include "engine/Preferences.h"

#include "engine/Files.h"
#include "engine/SqlitePaths.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <variant>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Tovrik::Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr mode_t OWNER_ONLY = 0600;

class DamagedFileError : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

/// Another program moved the file away, or put another in its place, while the game held it open: what the
/// game writes would reach no file at all.
class MovedFileError : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

/// Opens a file that only its owner may read, creating it when it is missing. A disk that refuses it is
/// reported, as a disk that refuses a save is.
int OpenPrivateFile(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    if (descriptor < 0) {
        const int error = errno;
        std::optional<StorageProblem> problem;
        if (const auto fault = Storage::FaultOfError(error)) {
            problem = StorageProblem{*fault, file.parent_path()};
            Storage::Report(*problem);
        }
        throw PreferencesError(fmt::format("Unable to open [{}]: {}", file.string(), std::strerror(error)),
                               problem);
    }
    fchmod(descriptor, OWNER_ONLY);
    return descriptor;
}

/// Holds a data folder for this process. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Through game.lock, as earlier versions hold it too, and through the folder itself, which stays held
    /// when the file is deleted while the game runs.
    explicit FolderLock(const fs::path& folder)
        : descriptor(OpenPrivateFile(folder / "game.lock")),
          folderDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        for (const int held : {descriptor, folderDescriptor})
            if (held >= 0 && flock(held, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                Release();
                throw DataFolderInUseError(fmt::format("Tovrik is already running with the data folder [{}]. "
                                                       "Close it, or name another with --data-dir.",
                                                       folder.string()));
            }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

private:
    void Release()
    {
        close(descriptor);
        if (folderDescriptor >= 0)
            close(folderDescriptor);
    }

    int descriptor;
    int folderDescriptor;
};

/// The table on the disk. Its value column has no affinity, so each value keeps its own type.
class Database {
public:
    explicit Database(fs::path path) : file(std::move(path))
    {
        // SQLite gives its journal the permissions of this file.
        close(OpenPrivateFile(file));
        sqlite3* handle = nullptr;
        const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        connection.reset(handle);
        Check(status);
        // Until the file is known to be the one to keep, closing it leaves it and a log beside it as they
        // were, rather than moving what SQLite read of the log into the file.
        Keep(false);
        sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
        Execute("PRAGMA synchronous=FULL");
        hadTable = HasTable();
        hasIdentity = HasIdentity();
        const Statement mark = Prepare("PRAGMA user_version");
        Check(sqlite3_step(mark.get()));
        storedMark = sqlite3_column_int(mark.get(), 0);
    }

    /// What the header holds, outside the rows.
    int StoredMark() const { return storedMark; }

    /// Whether another program holds the file for a write of its own, as SQLite's locks say.
    bool OthersWriting() const
    {
        sqlite3_file* handle = nullptr;
        int reserved = 0;
        if (sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &handle) == SQLITE_OK &&
            handle && handle->pMethods)
            handle->pMethods->xCheckReservedLock(handle, &reserved);
        return reserved != 0;
    }

    /// Once the file is known to be the one to keep, since making the table writes to it.
    void MakeTable()
    {
        Keep(true);
        // A file that a tool left in the mode of a write-ahead log goes back to a rollback journal, whose
        // pages tell whose they are.
        Execute("PRAGMA journal_mode=DELETE");
        // In one write, so that a file that the game made and never wrote to counts one write. A file of an
        // earlier version takes its token with its next values.
        if (!hadTable) {
            Execute(fmt::format("BEGIN; {}; {}; COMMIT", CREATE_TABLE, IdentityView()).c_str());
            hasIdentity = true;
        }
        hadTable = true;
    }

    /// Whether closing the file moves what SQLite read of a log beside it into the file: only once it is
    /// known to be the one to keep.
    void Keep(bool keep)
    {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 0 : 1, nullptr);
    }

    /// Whether the file is a sound database that held the game's values and has lost them all: its table is
    /// gone, or it has been written since its table was made and holds no row. A file that the game made and
    /// never wrote to has its table and no row.
    const fs::path& Path() const { return file; }

    bool HasLostItsRows(const Values& loaded) const
    {
        return !hadTable || (loaded.empty() && ChangeCounter() > 1);
    }

    /// Whether every page of the file can be read, not only those that its values are read from, and its
    /// index holds every key of its table and no other: a damaged page of the index of their keys fails every
    /// write of a key, and an index of another moment than its table adds a key that it lacks twice.
    bool IsWhole()
    {
        try {
            const Statement check = Prepare("PRAGMA integrity_check(1)");
            return Check(sqlite3_step(check.get())) == SQLITE_ROW && Text(check.get(), 0) == "ok";
        } catch (const DamagedFileError&) {
            return false;
        }
    }

    Values Load()
    {
        Values values;
        if (!hadTable)
            return values;
        const Statement select = Prepare("SELECT key, value FROM preferences");
        sqlite3_stmt* row = select.get();
        while (Check(sqlite3_step(row)) == SQLITE_ROW) {
            Value& value = values[Text(row, 0)];
            switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: value = sqlite3_column_int(row, 1); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row, 1)); break;
            default: value = Text(row, 1);
            }
        }
        return values;
    }

    void Store(const std::set<std::string>& keys, const Values& values, int mark)
    {
        Execute("BEGIN IMMEDIATE");
        try {
            // A new file takes its table in the same write as its first values.
            if (!hadTable)
                Execute(CREATE_TABLE);
            if (!hasIdentity)
                Execute(IdentityView().c_str());
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                StoreOne(key, found == values.end() ? nullptr : &found->second);
            }
            if (mark != storedMark)
                Execute(fmt::format("PRAGMA user_version = {}", mark).c_str());
            Execute("COMMIT");
            hadTable = true;
            hasIdentity = true;
        } catch (...) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        storedMark = mark;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    static constexpr const char* CREATE_TABLE =
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value)";

    /// A token of this file's own, drawn when it is made, in the list of its tables, which SQLite keeps in
    /// its first page: a journal holds that page of the file that it was written for.
    static std::string IdentityView()
    {
        std::random_device random;
        std::string token;
        for (int part = 0; part < 4; ++part)
            token += fmt::format("{:08x}", random());
        return fmt::format("CREATE VIEW IF NOT EXISTS file_identity(token) AS SELECT '{}'", token);
    }

    /// With both of its columns: one without the values holds them no more than no table. One with a column
    /// more, as another version may keep, is read and written by these two.
    bool HasTable()
    {
        const Statement select =
            Prepare("SELECT count(*) FROM sqlite_master, pragma_table_info('preferences') "
                    "WHERE sqlite_master.type = 'table' AND sqlite_master.name = "
                    "'preferences' AND lower(pragma_table_info.name) IN ('key', 'value')");
        Check(sqlite3_step(select.get()));
        return sqlite3_column_int(select.get(), 0) == 2;
    }

    bool HasIdentity()
    {
        const Statement select =
            Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'view' AND name = 'file_identity'");
        Check(sqlite3_step(select.get()));
        return sqlite3_column_int(select.get(), 0) == 1;
    }

    /// What the file's header counts of the transactions that changed it; one for a file whose table was its
    /// only write.
    std::uint32_t ChangeCounter() const
    {
        constexpr std::size_t AT = 24;
        const std::optional<std::string> header = Files::Read(file);
        if (!header || header->size() < AT + 4)
            return 0;
        std::uint32_t counter = 0;
        for (std::size_t index = AT; index < AT + 4; ++index)
            counter = counter << 8 | static_cast<unsigned char>((*header)[index]);
        return counter;
    }

    static std::string Text(sqlite3_stmt* row, int column)
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
    }

    static int BindText(sqlite3_stmt* statement, int index, const std::string& text)
    {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    void StoreOne(const std::string& key, const Value* value)
    {
        const Statement statement =
            Prepare(value ? "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)"
                          : "DELETE FROM preferences WHERE key = ?");
        Check(BindText(statement.get(), 1, key));
        if (const auto* integer = std::get_if<int>(value))
            Check(sqlite3_bind_int(statement.get(), 2, *integer));
        else if (const auto* real = std::get_if<float>(value))
            Check(sqlite3_bind_double(statement.get(), 2, *real));
        else if (const auto* text = std::get_if<std::string>(value))
            Check(BindText(statement.get(), 2, *text));
        Check(sqlite3_step(statement.get()));
    }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    int Check(int status) const
    {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
            return status;
        const std::string message =
            fmt::format("Unable to use [{}]: {}", file.string(), sqlite3_errstr(status));
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
            throw DamagedFileError(message);
        // No right is wanting: the file that the game holds open is no longer the one at its name.
        if ((status & 0xff) == SQLITE_READONLY && connection &&
            sqlite3_extended_errcode(connection.get()) == SQLITE_READONLY_DBMOVED)
            throw MovedFileError(message);
        if (status == SQLITE_BUSY || status == SQLITE_LOCKED)
            throw PreferencesBusyError(message, StorageProblem{StorageFault::Busy, file.parent_path()});
        std::optional<StorageProblem> problem;
        if (const auto fault = Storage::FaultOfSqlite(
                status, connection ? sqlite3_system_errno(connection.get()) : 0, file.parent_path())) {
            problem = StorageProblem{*fault, file.parent_path()};
            Storage::Report(*problem);
        }
        throw PreferencesError(message, problem);
    }

    fs::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
    bool hadTable = false;
    bool hasIdentity = false;
    int storedMark = 0;
};

struct Store {
    std::unique_ptr<FolderLock> Lock;
    std::unique_ptr<Database> Disk;
    Values Entries;
    std::set<std::string> ChangedKeys;
    int Mark = 0;
};

Store store;
std::optional<fs::path> setAside;
std::vector<fs::path> logsSetAside;
bool wereMissing = false;

void Record(const SetAsideNotice& notice);

/// Recorded before it moves where the player is to hear of it.
fs::path SetAsideDamaged(const fs::path& file, bool toldOf)
{
    const fs::path kept = Files::SetAsideName(file);
    if (toldOf)
        Record({PREFERENCES_LOST, kept});
    fs::rename(file, kept);
    fmt::print(stderr, "The preferences are damaged. They are kept as [{}].\n", kept.string());
    return kept;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at)
{
    std::uint32_t number = 0;
    for (std::size_t index = at; index < at + 4 && index < bytes.size(); ++index)
        number = number << 8 | static_cast<unsigned char>(bytes[index]);
    return number;
}

/// Whether a write-ahead log lies beside the file. The game keeps its preferences with a rollback journal,
/// and puts back in that mode a file that a tool left in the mode of a log, so a log beside them is not one
/// that the game can tell is theirs: a tool that restores files from different folders or moments leaves
/// one of another database, or of another moment of the file. SQLite would read it into the file all the
/// same, whatever mode the file's header names, and what the file held would be lost.
bool HasLogNotItsOwn(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t logSize = fs::file_size(file.string() + "-wal", error);
    return !error && logSize > 0 && fs::file_size(file, error) > 0 && !error;
}

/// Whether a rollback journal lies beside the file that SQLite would play back into it, and that the game
/// cannot tell is the file's own. As SQLite's file format lays out both, a journal holds the pages that a
/// write was about to change as they were before it, the first page among them, since every write counts
/// itself in that page's header; the file's own journal holds that first page as the file has it still, or
/// as the write left it, which counts one write more and may have changed its size, its free pages and the
/// number that the store keeps in its header. The rest of that page is the list of the file's tables, in
/// which the game keeps a token of the file's own. A journal of another database, of another player's
/// preferences or of another moment of the file, as a tool that restores files from different folders or
/// moments leaves it, differs in one of them, and SQLite would make of the two a file that holds that other
/// one, or none.
bool HasJournalNotItsOwn(const fs::path& file)
{
    constexpr std::string_view MAGIC{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};
    constexpr std::uint32_t EVERY_RECORD = 0xffffffff;
    constexpr std::size_t HEADER = 28;
    const fs::path journalFile = file.string() + "-journal";
    std::error_code error;
    if (!fs::is_regular_file(journalFile, error) || fs::file_size(journalFile, error) == 0 || error)
        return false;
    const std::optional<std::string> journal = Files::Read(journalFile);
    const std::optional<std::string> bytes = Files::Read(file);
    // A journal that does not begin as one is deleted unplayed; one that cannot be read is not played back
    // either, and an empty file is kept aside with its journal.
    if (!journal || !journal->starts_with(MAGIC) || !bytes || bytes->empty())
        return false;
    if (journal->size() < HEADER || bytes->size() < 100)
        return true;
    const std::uint32_t sector = BigEndian(*journal, 20);
    const std::uint32_t pageSize = BigEndian(*journal, 24);
    const std::uint32_t filePageSize = BigEndian(*bytes, 14) & 0xffff;
    if (pageSize != (filePageSize == 1 ? 65536 : filePageSize) || pageSize < 512 || sector < HEADER ||
        bytes->size() < pageSize)
        return true;
    // A write too large for SQLite's cache goes on after a further header, at the start of a sector.
    std::optional<std::string_view> first;
    const std::size_t record = pageSize + 8;
    for (std::size_t header = 0; !first && header + HEADER <= journal->size() &&
                                 journal->compare(header, MAGIC.size(), MAGIC) == 0;) {
        const std::uint32_t records = BigEndian(*journal, header + 8);
        const bool toTheEnd = records == 0 || records == EVERY_RECORD;
        std::size_t at = header + sector;
        for (std::uint32_t count = 0; (toTheEnd || count < records) && at + record <= journal->size();
             ++count, at += record)
            if (BigEndian(*journal, at) == 1) {
                first = std::string_view(*journal).substr(at + 4, pageSize);
                break;
            }
        if (toTheEnd)
            break;
        header = (at + sector - 1) / sector * sector;
    }
    if (!first)
        return true;
    const std::string_view page = std::string_view(*bytes).substr(0, pageSize);
    const auto same = [&](std::size_t from, std::size_t to) {
        return first->substr(from, to - from) == page.substr(from, to - from);
    };
    // Counted from the header's start: the count of writes, the size and the free pages (24 to 39), the
    // store's number (60 to 63), and the count again with the version of SQLite that wrote it (92 to 99).
    const std::uint32_t before = BigEndian(*first, 24);
    const std::uint32_t now = BigEndian(page, 24);
    return !(same(0, 24) && same(40, 60) && same(64, 92) && same(100, pageSize) &&
             (now == before || now == before + 1));
}

/// Whether the file's header says that it keeps a rollback journal (byte 18 of SQLite's file format: 1).
bool KeepsJournal(const fs::path& file)
{
    constexpr std::size_t WRITE_VERSION_AT = 18;
    std::array<char, WRITE_VERSION_AT + 1> header{};
    std::ifstream stream(file, std::ios::binary);
    return stream.read(header.data(), header.size()) && header[WRITE_VERSION_AT] == 1;
}

/// Keeps such a log aside as it was, so that the file opens as the game last wrote it; its index is made
/// again from a log, and goes with it.
fs::path SetAsideLog(const fs::path& file)
{
    const fs::path kept = Files::SetAsideName(file.string() + "-wal");
    Record({PREFERENCES_LOG_SET_ASIDE, kept});
    fs::rename(file.string() + "-wal", kept);
    std::error_code ignored;
    fs::remove(file.string() + "-shm", ignored);
    fmt::print(stderr, "A log beside the preferences was not theirs. It is kept as [{}].\n", kept.string());
    return kept;
}

/// The same for such a journal, which SQLite would otherwise play back into the file.
fs::path SetAsideJournal(const fs::path& file)
{
    const fs::path kept = Files::SetAsideName(file.string() + "-journal");
    Record({PREFERENCES_LOG_SET_ASIDE, kept});
    fs::rename(file.string() + "-journal", kept);
    fmt::print(stderr, "A journal beside the preferences was not theirs. It is kept as [{}].\n",
               kept.string());
    return kept;
}

/// With the journal that a write cut short may leave beside it, or the log and its index of a file that a
/// tool left in the mode of a write-ahead log, which SQLite would delete unread with a file that it takes for
/// new.
fs::path SetAsideWithJournal(const fs::path& file, bool toldOf = true)
{
    const fs::path kept = SetAsideDamaged(file, toldOf);
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        const fs::path beside = file.string() + side;
        // Where it cannot be moved, SQLite deletes it as it would have.
        std::error_code error;
        if (fs::exists(beside))
            fs::rename(beside, kept.string() + side, error);
    }
    return kept;
}

/// The key under which the store keeps its notices of the files set aside. Each is its kind, a space, the
/// length of the name of the file kept, a colon and that name, which may hold any byte.
constexpr const char* UNTOLD = "filesSetAsideUntold";

std::vector<SetAsideNotice> NoticesIn(std::string_view text)
{
    std::vector<SetAsideNotice> notices;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        const std::size_t colon = rest.find(':', space);
        if (colon == std::string_view::npos)
            break;
        std::size_t length = 0;
        const std::string_view digits = rest.substr(space + 1, colon - space - 1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), length).ptr !=
                digits.data() + digits.size() ||
            length > rest.size() - colon - 1)
            break;
        notices.push_back({std::string(rest.substr(0, space)), fs::path(rest.substr(colon + 1, length))});
        rest.remove_prefix(colon + 1 + length);
    }
    return notices;
}

std::vector<SetAsideNotice> UntoldIn(const Values& values)
{
    const auto found = values.find(UNTOLD);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return NoticesIn(text ? *text : std::string_view());
}

std::string TextOf(const std::vector<SetAsideNotice>& notices)
{
    std::string text;
    for (const SetAsideNotice& notice : notices)
        text += fmt::format("{} {}:{}", notice.Of, notice.KeptAs.string().size(), notice.KeptAs.string());
    return text;
}

void KeepUntoldIn(Values& values, const std::vector<SetAsideNotice>& notices)
{
    std::string text = TextOf(notices);
    if (text.empty())
        values.erase(UNTOLD);
    else
        values[UNTOLD] = std::move(text);
}

/// The record of the files that a start is about to set aside, beside the store: see `WillSetAside`. In the
/// same form as the notices in the store.
constexpr const char* RECORD = "preferences.sqlite.setting-aside";
fs::path recordFile;
/// What the record on the disk holds.
std::vector<SetAsideNotice> recorded;

bool IsThere(const fs::path& file)
{
    std::error_code unknown;
    return fs::symlink_status(file, unknown).type() != fs::file_type::not_found;
}

void Record(const SetAsideNotice& notice)
{
    if (recordFile.empty())
        return;
    recorded.push_back(notice);
    try {
        Files::Write(recordFile, TextOf(recorded), Files::Flush::ToDisk, Files::Access::OwnerOnly);
    } catch (const fs::filesystem_error& error) {
        fmt::print(stderr, "What is set aside could not be recorded before it moved: {}\n", error.what());
    }
}

/// Takes out of the record a file that did not move after all, such as a copy that the disk refused, so that
/// the record names nothing that is not there.
void Unrecord(const fs::path& kept)
{
    if (std::erase_if(recorded, [&](const SetAsideNotice& notice) { return notice.KeptAs == kept; }) == 0)
        return;
    try {
        if (recorded.empty())
            fs::remove(recordFile);
        else
            Files::Write(recordFile, TextOf(recorded), Files::Flush::ToDisk, Files::Access::OwnerOnly);
    } catch (const fs::filesystem_error& error) {
        fmt::print(stderr, "What is set aside could not be recorded: {}\n", error.what());
    }
}

/// Drops the record once each of its notices is in `entries`, as they are on the disk, or its file is gone.
void SettleRecord(const Values& entries)
{
    if (recorded.empty())
        return;
    const std::vector<SetAsideNotice> untold = UntoldIn(entries);
    if (!std::ranges::all_of(recorded, [&](const SetAsideNotice& notice) {
            return std::ranges::find(untold, notice) != untold.end() || !IsThere(notice.KeptAs);
        }))
        return;
    std::error_code ignored;
    fs::remove(recordFile, ignored);
    recorded.clear();
}

void RemoveWithJournal(const fs::path& file);

/// A copy for a new file that a start killed before the rename left: the damaged file is still in its place,
/// and is copied again.
void DropCopiesNeverRenamed(const Values& entries)
{
    const std::vector<SetAsideNotice> untold = UntoldIn(entries);
    for (const SetAsideNotice& notice : recorded)
        if (notice.Of == PREFERENCES_COPIED && std::ranges::find(untold, notice) == untold.end())
            RemoveWithJournal(notice.KeptAs);
}

/// Whether the player deleted the kept file of a notice before reading of it: it is no news.
bool IsGone(const SetAsideNotice& notice)
{
    return !IsThere(notice.KeptAs);
}

/// Every key that the store holds, to write them all to a new file.
std::set<std::string> KeysOf(const Values& values)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : values)
        keys.insert(key);
    return keys;
}

/// The file and a rollback journal beside it as they were before SQLite played the journal back into the
/// file, which it does at the first reading whatever mode the file keeps: the journal may be another
/// database's, or of another moment, as a tool that restores files from different folders or moments leaves
/// it, and what SQLite makes of the two would then hold that other database alone.
fs::path CopyBeforeJournal(const fs::path& file)
{
    return file.string() + ".before-journal";
}

/// What the copy is to the file now.
enum class Copy {
    None,
    /// Made at this opening, before SQLite played the journal back.
    MadeNow,
    /// Left by a start killed once SQLite had played the journal back, before that start settled it.
    Left,
};

void RemoveWithJournal(const fs::path& file)
{
    std::error_code ignored;
    for (const char* side : {"", "-journal", "-wal", "-shm"})
        fs::remove(file.string() + side, ignored);
}

/// Copies `from` to `to`, a name not taken, and has the copy on the disk before it returns. A disk that
/// refuses it, full or failing, is told by its own error, as a refused save is, and what was written of the
/// copy goes: no part of a file stays under a name that a notice could give.
void CopyWhole(const fs::path& from, const fs::path& to)
{
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int copy = source < 0 ? -1 : open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_ONLY);
    bool whole = copy >= 0;
    std::array<char, 1 << 16> block{};
    for (ssize_t got = 1; whole && got > 0;) {
        got = read(source, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        whole = got >= 0;
        for (ssize_t put = 0; whole && put < got;) {
            const ssize_t wrote = write(copy, block.data() + put, static_cast<std::size_t>(got - put));
            if (wrote < 0 && errno == EINTR)
                continue;
            // A write that takes nothing, and says nothing, has found no room.
            if (wrote == 0)
                errno = ENOSPC;
            whole = wrote > 0;
            put += whole ? wrote : 0;
        }
    }
    whole = whole && fsync(copy) == 0;
    int error = whole ? 0 : errno;
    if (source >= 0)
        close(source);
    if (copy >= 0 && close(copy) != 0 && whole) {
        whole = false;
        error = errno;
    }
    if (whole)
        return;
    // Only a copy that this call made goes.
    if (copy >= 0)
        unlink(to.c_str());
    std::optional<StorageProblem> problem;
    if (const auto fault = Storage::FaultOfError(error)) {
        problem = StorageProblem{*fault, to.parent_path()};
        Storage::Report(*problem);
    }
    throw PreferencesError(
        fmt::format("Unable to copy [{}] to [{}]: {}", from.string(), to.string(), std::strerror(error)),
        problem);
}

/// Copies `from` and its journal, as they are, to "<file>.damaged-<n>" beside `file`, with the log beside
/// `file` and its index, which SQLite does not change in playing a journal back. All of them or none: a disk
/// that refuses one leaves none of them.
fs::path CopyAsideWithJournal(const fs::path& file, const fs::path& from, const char* kind = nullptr)
{
    fs::path kept;
    int number = 0;
    do
        kept = file.string() + ".damaged-" + std::to_string(++number);
    while (fs::exists(fs::symlink_status(kept)));
    if (kind)
        Record({kind, kept});
    try {
        CopyWhole(from, kept);
        for (const char* side : {"-journal", "-wal", "-shm"})
            if (const fs::path beside = (side == std::string_view("-journal") ? from : file).string() + side;
                fs::exists(beside))
                CopyWhole(beside, kept.string() + side);
    } catch (const PreferencesError&) {
        RemoveWithJournal(kept);
        Unrecord(kept);
        throw;
    }
    fmt::print(stderr, "The preferences are damaged. They are kept as [{}].\n", kept.string());
    return kept;
}

/// The file that `file` names through the links that lead to it, if it is one: SQLite reads and writes that
/// file, and keeps its journal beside it.
fs::path LinkedFile(const fs::path& file)
{
    fs::path named = file;
    std::error_code unknown;
    // As many links as the system follows.
    for (int links = 0; links < 40 && fs::is_symlink(fs::symlink_status(named, unknown)); ++links) {
        const fs::path target = fs::read_symlink(named, unknown);
        if (unknown)
            break;
        named = target.is_absolute() ? target : named.parent_path() / target;
    }
    return named;
}

/// Keeps the damaged file of `opened` aside as it is, and puts in its place a new file with what the store
/// holds and the notice of it, written whole under another name first: a game ended at any point of it
/// leaves either the damaged file in its place, which the next start finds damaged again, or the whole new
/// one. Where the new file cannot be written, as on a full disk, nothing has changed, and the next save
/// tries again. Where SQLite played a journal back into the file, what is kept is the copy made before, the
/// player's file as it was, and what SQLite made of a copy left by an earlier start too.
fs::path BeginAnew(Store& opened, const char* kind, Copy copied = Copy::None)
{
    const fs::path opening = opened.Disk->Path();
    // A link to the file stays, and leads to the new file: it is the file that is written anew.
    const fs::path file = LinkedFile(opening);
    // The file that the game plays stays open until its replacement is whole, so that the saves go on being
    // tried, and told, until one stores: one that another program put in its place opens as a file of the
    // game's own, and may not open at all.
    // A kept file that the player deleted since may leave its name to this copy, which is told once.
    std::vector<SetAsideNotice> notices = UntoldIn(opened.Entries);
    std::erase_if(notices, IsGone);
    std::optional<fs::path> kept;
    std::optional<fs::path> made;
    try {
        kept = CopyAsideWithJournal(file, copied == Copy::None ? file : CopyBeforeJournal(opening), kind);
        if (copied == Copy::Left)
            made = CopyAsideWithJournal(file, file);
    } catch (...) {
        if (kept) {
            RemoveWithJournal(*kept);
            Unrecord(*kept);
        }
        throw;
    }
    Values entries = opened.Entries;
    notices.push_back({kind, *kept});
    KeepUntoldIn(entries, notices);
    const fs::path draft = file.string() + ".part" + std::to_string(getpid());
    try {
        RemoveWithJournal(draft);
        Database written(draft);
        written.Keep(true);
        written.Store(KeysOf(entries), entries, opened.Mark);
    } catch (...) {
        RemoveWithJournal(draft);
        RemoveWithJournal(*kept);
        Unrecord(*kept);
        if (made)
            RemoveWithJournal(*made);
        throw;
    }
    opened.Disk.reset();
    // What lay beside the damaged file is kept with its copy, and would be taken for the new file's.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(file.string() + side, ignored);
    }
    if (std::rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        RemoveWithJournal(draft);
        RemoveWithJournal(*kept);
        Unrecord(*kept);
        if (made)
            RemoveWithJournal(*made);
        opened.Disk = std::make_unique<Database>(opening);
        std::optional<StorageProblem> problem;
        if (const auto fault = Storage::FaultOfError(error)) {
            problem = StorageProblem{*fault, file.parent_path()};
            Storage::Report(*problem);
        }
        throw PreferencesError(fmt::format("Unable to rename [{}] to [{}]: {}", draft.string(), file.string(),
                                           std::strerror(error)),
                               problem);
    }
    opened.Entries = std::move(entries);
    opened.Disk = std::make_unique<Database>(opening);
    opened.Disk->Keep(true);
    opened.ChangedKeys.clear();
    return *kept;
}

/// After another program moved the file away, or put another in its place, while the game held it open: what
/// lies there now is kept aside as it is, and every value that the game holds goes on in a new file, with the
/// notice of it. A file that is simply gone is written again.
void Reopen(Store& opened)
{
    const fs::path file = opened.Disk->Path();
    std::error_code unknown;
    if (fs::exists(fs::symlink_status(file, unknown))) {
        BeginAnew(opened, PREFERENCES_REPLACED);
        return;
    }
    // The connection to the file that was deleted stays until the new one holds every value, so that a disk
    // that refuses it leaves the next save to find the file gone and try again, rather than to write what
    // changed since into a file that holds nothing else.
    auto written = std::make_unique<Database>(file);
    try {
        written->Keep(true);
        written->Store(KeysOf(opened.Entries), opened.Entries, opened.Mark);
    } catch (...) {
        written.reset();
        RemoveWithJournal(file);
        throw;
    }
    opened.Disk = std::move(written);
}

/// SQLite reads a log or plays a journal that lies beside the file at the start of each write, as it does at
/// the first reading: one that a tool put there while the game runs is kept aside as it was, as at a start,
/// with a notice in the same write, unless another program is in a write of its own to the file, whose
/// journal that is. The file keeps a rollback journal, which the header says unless a program has put it in
/// the mode of a log since.
void SetAsideLogsThatAppeared(Store& opened)
{
    const fs::path file = opened.Disk->Path();
    std::vector<SetAsideNotice> notices;
    if (HasLogNotItsOwn(file) && KeepsJournal(file))
        notices.push_back({PREFERENCES_LOG_SET_ASIDE, SetAsideLog(file)});
    if (!opened.Disk->OthersWriting() && HasJournalNotItsOwn(file))
        notices.push_back({PREFERENCES_LOG_SET_ASIDE, SetAsideJournal(file)});
    if (notices.empty())
        return;
    std::vector<SetAsideNotice> untold = UntoldIn(opened.Entries);
    untold.insert(untold.end(), notices.begin(), notices.end());
    KeepUntoldIn(opened.Entries, untold);
    opened.ChangedKeys.insert(UNTOLD);
}

/// Takes the changes of `opened` to its file.
void FlushChanges(Store& opened)
{
    if (!opened.Disk || (opened.ChangedKeys.empty() && opened.Mark == opened.Disk->StoredMark()))
        return;
    SetAsideLogsThatAppeared(opened);
    try {
        opened.Disk->Store(opened.ChangedKeys, opened.Entries, opened.Mark);
    } catch (const DamagedFileError& error) {
        // Trying again can never mend it: the game holds every value of the file, and they go on in a new
        // one.
        fmt::print(stderr, "{}\n", error.what());
        BeginAnew(opened, PREFERENCES_COPIED);
    } catch (const MovedFileError& error) {
        fmt::print(stderr, "The preferences were moved away while the game held them open: {}\n",
                   error.what());
        Reopen(opened);
    }
    opened.ChangedKeys.clear();
}

void Flush(Store& opened)
{
    FlushChanges(opened);
    SettleRecord(opened.Entries);
}

/// Copies the file and its journal, the journal first, so that a copy of the file under its name always has
/// the journal beside it. A journal that cannot be read is not played back either.
Copy KeepCopyBeforeJournal(const fs::path& file)
{
    const fs::path copy = CopyBeforeJournal(file);
    const fs::path journalFile = file.string() + "-journal";
    const std::optional<std::string> journal =
        fs::is_regular_file(journalFile) ? Files::Read(journalFile) : std::nullopt;
    if (!fs::exists(fs::symlink_status(journalFile)))
        return fs::is_regular_file(copy) && fs::is_regular_file(copy.string() + "-journal") ? Copy::Left
                                                                                            : Copy::None;
    const std::optional<std::string> bytes = Files::Read(file);
    if (!journal || journal->empty() || !bytes || bytes->empty())
        return Copy::None;
    try {
        Files::Write(copy.string() + "-journal", *journal, Files::Flush::ToDisk, Files::Access::OwnerOnly);
        Files::Write(copy, *bytes, Files::Flush::ToDisk, Files::Access::OwnerOnly);
        return Copy::MadeNow;
    } catch (const fs::filesystem_error& error) {
        // As on a full disk: the file opens as it would have without the copy.
        fmt::print(stderr, "The preferences could not be copied before their journal was read: {}\n",
                   error.what());
        return Copy::None;
    }
}

/// Where a copy is there, it is what the file and its journal were, and is kept in place of what SQLite
/// made of them, with the log beside the file if one is there, which SQLite has not changed. What SQLite made
/// of a copy left by an earlier start is kept too, since something may have written to it since then.
fs::path SetAsideAsItWas(const fs::path& file, Copy copied)
{
    if (copied == Copy::None)
        return SetAsideWithJournal(file);
    const fs::path copy = CopyBeforeJournal(file);
    fs::path kept;
    int number = 0;
    do
        kept = file.string() + ".damaged-" + std::to_string(++number);
    while (fs::exists(fs::symlink_status(kept)));
    Record({PREFERENCES_LOST, kept});
    fs::rename(copy, kept);
    fs::rename(copy.string() + "-journal", kept.string() + "-journal");
    std::error_code error;
    if (fs::exists(file.string() + "-wal"))
        fs::rename(file.string() + "-wal", kept.string() + "-wal", error);
    if (copied == Copy::Left)
        std::ignore = SetAsideWithJournal(file, false);
    for (const char* made : {"", "-journal", "-shm"})
        fs::remove(file.string() + made, error);
    fmt::print(stderr, "The preferences are damaged. They are kept as [{}].\n", kept.string());
    return kept;
}

void DropCopyBeforeJournal(const fs::path& file)
{
    std::error_code ignored;
    for (const char* made : {"", "-journal"})
        fs::remove(CopyBeforeJournal(file).string() + made, ignored);
}

template <class T>
T Get(std::string_view key, T fallback)
{
    const auto found = store.Entries.find(key);
    const T* value = found == store.Entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value)
{
    const auto [entry, added] = store.Entries.try_emplace(std::string(key));
    if (!added && entry->second == value)
        return;
    entry->second = std::move(value);
    store.ChangedKeys.insert(entry->first);
}

} // namespace

/// The notice of the emptied file that `Open` set aside, written with the table of the new one, which the
/// write makes.
void KeepUntold(Store& opened)
{
    KeepUntoldIn(opened.Entries, {{PREFERENCES_LOST, *setAside}});
    opened.Disk->Keep(true);
    opened.ChangedKeys = KeysOf(opened.Entries);
    opened.Mark = opened.Disk->StoredMark();
    opened.Disk->Store(opened.ChangedKeys, opened.Entries, opened.Mark);
    opened.ChangedKeys.clear();
}

void Open(const fs::path& folder)
{
    Close();
    // For the embedded backend's file beside it too.
    SqlitePaths::Register();
    fs::create_directories(folder);
    const fs::path file = folder / "preferences.sqlite";

    Store opened;
    setAside.reset();
    logsSetAside.clear();
    // What a start killed before it had told of what it set aside left.
    recordFile = folder / RECORD;
    recorded = NoticesIn(Files::Read(recordFile).value_or(""));
    opened.Lock = std::make_unique<FolderLock>(folder);
    wereMissing = !fs::exists(file);
    // What a power cut leaves of the file on some file systems. SQLite would take it for a new file, and the
    // player would lose this device's progress without a word. A journal beside an empty file is never played
    // back, since SQLite takes it for the remnant of a file that was deleted and deletes it: what it holds of
    // the pages before the last write is kept with the file.
    std::error_code error;
    if (fs::is_regular_file(file) && fs::file_size(file, error) == 0 && !error)
        setAside = SetAsideWithJournal(file);
    else {
        if (HasLogNotItsOwn(file))
            logsSetAside.push_back(SetAsideLog(file));
        if (HasJournalNotItsOwn(file))
            logsSetAside.push_back(SetAsideJournal(file));
    }
    const Copy copied = setAside ? Copy::None : KeepCopyBeforeJournal(file);
    try {
        opened.Disk = std::make_unique<Database>(file);
        opened.Entries = opened.Disk->Load();
        DropCopiesNeverRenamed(opened.Entries);
        // A sound file without its rows, or its table, has lost this device's progress as surely as an
        // emptied one, and is kept and told of as one.
        if (!wereMissing && !setAside && opened.Disk->HasLostItsRows(opened.Entries)) {
            opened.Disk.reset();
            setAside = SetAsideAsItWas(file, copied);
            opened.Disk = std::make_unique<Database>(file);
        }
        opened.Mark = opened.Disk->StoredMark();
        // A damaged page that reading the values passes by would fail every save, and go on doing so.
        if (!setAside && !opened.Disk->IsWhole()) {
            try {
                setAside = BeginAnew(opened, PREFERENCES_COPIED, copied);
            } catch (const PreferencesError& error) {
                // A disk that fails for a cause that it does not name is told as one, as a full one is.
                if (error.Problem())
                    throw;
                throw PreferencesError(error.what(), StorageProblem{StorageFault::Unknown, folder});
            }
        } else if (setAside)
            KeepUntold(opened);
        else
            opened.Disk->MakeTable();
    } catch (const DamagedFileError&) {
        DropCopiesNeverRenamed({});
        opened.Disk.reset();
        // With the log that SQLite read into it, if one lies beside it: the two are what was damaged.
        setAside = SetAsideAsItWas(file, copied);
        opened.Entries.clear();
        opened.Disk = std::make_unique<Database>(file);
        KeepUntold(opened);
    } catch (const PreferencesError&) {
        // A file that this start made and could not write to, as on a full disk, would be taken for an
        // emptied one at the next.
        opened.Disk.reset();
        std::error_code ignored;
        if (wereMissing && fs::file_size(file, ignored) == 0 && !ignored)
            fs::remove(file, ignored);
        throw;
    }
    DropCopyBeforeJournal(file);
    // A kept file that the player has deleted since is no news, and its notice would wait for good.
    std::vector<SetAsideNotice> untold = UntoldIn(opened.Entries);
    // What moved aside before its notice reached the store; a copy that never took the file's place is gone.
    bool recordedMoves = false;
    for (const SetAsideNotice& notice : recorded)
        if (notice.Of != PREFERENCES_COPIED && std::ranges::find(untold, notice) == untold.end()) {
            untold.push_back(notice);
            recordedMoves = true;
        }
    if (std::erase_if(untold, IsGone) > 0 || recordedMoves) {
        KeepUntoldIn(opened.Entries, untold);
        opened.ChangedKeys.insert(UNTOLD);
    }
    store = std::move(opened);
}

std::optional<fs::path> SetAside()
{
    return setAside;
}

std::vector<fs::path> LogsSetAside()
{
    return logsSetAside;
}

fs::path KeepCopyAside()
{
    if (!store.Disk)
        throw PreferencesError("The preferences are not open");
    const fs::path& file = store.Disk->Path();
    fs::path kept;
    int number = 0;
    do
        kept = file.string() + ".damaged-" + std::to_string(++number);
    while (fs::exists(fs::symlink_status(kept)));
    try {
        CopyWhole(file, kept);
        // What SQLite has read of a log beside the file is not in the file yet.
        if (const fs::path log = file.string() + "-wal"; fs::exists(log))
            CopyWhole(log, kept.string() + "-wal");
    } catch (const PreferencesError&) {
        RemoveWithJournal(kept);
        throw;
    }
    return kept;
}

bool WereMissing()
{
    return wereMissing;
}

std::vector<SetAsideNotice> Untold()
{
    return UntoldIn(store.Entries);
}

void AddUntold(const SetAsideNotice& notice)
{
    std::vector<SetAsideNotice> notices = UntoldIn(store.Entries);
    if (std::ranges::find(notices, notice) != notices.end())
        return;
    notices.push_back(notice);
    KeepUntoldIn(store.Entries, notices);
    store.ChangedKeys.insert(UNTOLD);
}

void Told(const SetAsideNotice& notice)
{
    std::vector<SetAsideNotice> notices = UntoldIn(store.Entries);
    if (std::erase(notices, notice) == 0)
        return;
    KeepUntoldIn(store.Entries, notices);
    store.ChangedKeys.insert(UNTOLD);
}

void WillSetAside(const SetAsideNotice& notice)
{
    Record(notice);
}

void Close()
{
    Store closing = std::exchange(store, {});
    Flush(closing);
    recordFile.clear();
    recorded.clear();
}

void Save()
{
    Flush(store);
}

int Mark()
{
    return store.Mark;
}

void SetMark(int mark)
{
    store.Mark = mark;
}

bool HasKey(std::string_view key)
{
    return store.Entries.contains(key);
}

void DeleteKey(std::string_view key)
{
    if (store.Entries.erase(std::string(key)) > 0)
        store.ChangedKeys.emplace(key);
}

void DeleteAll()
{
    for (const auto& [key, value] : store.Entries)
        store.ChangedKeys.insert(key);
    store.Entries.clear();
}

int GetInt(std::string_view key, int fallback)
{
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback)
{
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

} // namespace Tovrik::Preferences
