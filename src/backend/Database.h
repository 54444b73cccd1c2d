#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Tovrik::Backend {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A newer version of the game made the file, with steps that this one does not know. It is left as it was.
class NewerDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// Another program has the file open in a write of its own, and keeps the backend out for longer than it
/// waits.
class DatabaseBusyError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The file is not a database, or a damaged one.
class DamagedDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// One row of a query's answer. NULL reads as zero or as the empty text.
class Row {
public:
    std::int64_t Int(std::size_t column) const;
    const std::string& Text(std::size_t column) const { return columns.at(column); }

private:
    friend class Database;
    std::vector<std::string> columns;
};

/// The database's one lock, handed to its callers in turn by the time that each has held it of late: of
/// those that wait, the next is the caller that has held it least (a caller that has not held it of late
/// starts level with the one holding it now, and goes before others level with it). A plain mutex goes to any
/// waiter, the one that let it go among them, so that while a few addresses kept every answering thread
/// saving large values, another address's save waited for several of theirs, and twice over (its session is
/// looked at first).
class Turns {
public:
    void Take(std::string_view caller);
    void Give();

private:
    using Clock = std::chrono::steady_clock;
    struct Waiting {
        std::string Caller;
    };

    /// Where a caller would start its next turn: not before the turn being held now.
    Clock::duration Start(const std::string& caller) const;
    /// The one of those waiting whose caller would start soonest. Called with the mutex held.
    std::list<Waiting>::const_iterator Next() const;

    std::mutex mutex;
    std::condition_variable turned;
    std::list<Waiting> waiting;
    bool held = false;
    std::string holder;
    /// The time held so far, counted across all callers, at the start of the turn being held.
    Clock::duration now{};
    Clock::time_point since;
    /// Where each caller's last turn ended, in that count; a caller whose end is behind `now` is forgotten.
    std::map<std::string, Clock::duration, std::less<>> ends;
};

/// The backend's SQLite file, readable by its owner only. Statements run inside a `Transaction`, which
/// also keeps other threads out; a commit returns only once the change is on the disk. A file that cannot be
/// read as a database is set aside under another name, never overwritten, and a new one begun.
class Database {
public:
    static constexpr std::string_view FILE_NAME = "backend.sqlite";
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// Hears of every failed call, with SQLite's result code, the system's error number below it and the
    /// folder of the file, on the thread that made the call. For a host that tells the player of a full disk.
    using FailureWatch =
        std::function<void(int status, int systemError, const std::filesystem::path& folder)>;
    /// Set it before any database is opened.
    static void WatchFailures(FailureWatch watch);
    /// What is set aside.
    enum class SetAsideKind {
        Damaged,
        /// The copy kept before a log was read (`SetAsideCopyBeforeLog`).
        CopyBeforeLog,
        /// A log of changes or a journal beside the file that is not the file's own.
        LogNotItsOwn,
    };
    /// Hears of a file before it is set aside, with the name that it is about to take and what it is: for a
    /// host that records it, so that a host ended before it told of it still does at its next start.
    using SetAsideWatch = std::function<void(const std::filesystem::path& kept, SetAsideKind kind)>;
    /// Set it before any database is opened.
    static void WatchSetAside(SetAsideWatch watch);

    /// `checkEveryPage` is for a file small enough that reading and copying it whole at opening costs little.
    /// It reads the whole file, so that one with a damaged page is set aside as damaged too, and keeps a copy
    /// of the file and its log of changes as they were before SQLite reads that log into it, since the log
    /// may be another database's, as a tool that restores files from different folders or moments leaves it:
    /// what SQLite makes of the two may then be sound and hold none of the file's accounts. A rollback
    /// journal beside the file, which SQLite plays back into it at the first reading, is copied with it so.
    /// The copy waits for `SetAsideCopyBeforeLog` or `DropCopyBeforeLog`. `maxBytes`, unless zero, is what
    /// the file may take: a transaction that would make it larger than that, and larger than it was, or that
    /// would leave its disk nearly full, is refused at its commit with `StorageFull` and undone. A
    /// transaction that stores (`Stores`) may take the file no further than `maxBytes` less `STORES_LEAVE`'s
    /// share of it, so that what keeps the games going, as sessions, purchases and scores, still has room
    /// once the stores have taken all that they may. What replaces as much as it adds still commits, and so
    /// does whatever opening the file takes.
    explicit Database(const std::filesystem::path& dataDir, bool checkEveryPage = false,
                      std::uintmax_t maxBytes = 0);
    ~Database();

    /// Returns the number of rows changed.
    int Execute(const char* sql, Parameters parameters = {});
    std::vector<Row> Query(const char* sql, Parameters parameters = {});
    std::optional<Row> First(const char* sql, Parameters parameters = {});

    /// Where the damaged file found at opening now is.
    const std::optional<std::filesystem::path>& SetAside() const { return setAside; }
    /// Where the opening kept a log of changes or a rollback journal that lay beside the file and that cannot
    /// be its own, under another name, as it was: one beside a file that keeps a log, and a log with which
    /// the file has lost an account that it holds without it, or with which it is damaged and without which
    /// it is not (checked where every page is). The file opened as it is.
    const std::vector<std::filesystem::path>& LogsSetAside() const { return logsSetAside; }

    /// The running transaction keeps what a client gave it to keep, so that its part of the bound applies.
    void Stores() { storing = true; }
    /// The part of `maxBytes` left to transactions that do not store: one sixteenth.
    static constexpr std::uintmax_t STORES_LEAVE = 16;
    /// Renames the copy that an opening with `checkEveryPage` kept of the file and its log, as they were, to
    /// "backend.sqlite.damaged-<n>" and "backend.sqlite.damaged-<n>-wal" (and a journal so), for a host that
    /// finds that what
    /// SQLite made of them has lost what the file held, and returns the copy's new name. Nothing when no copy
    /// waits. Throws `std::filesystem::filesystem_error`.
    static std::optional<std::filesystem::path> SetAsideCopyBeforeLog(const std::filesystem::path& dataDir);
    /// Deletes that copy, once the host has found that the file still holds what it held.
    static void DropCopyBeforeLog(const std::filesystem::path& dataDir);
    /// Whether such a copy waits and its file, read as it is, without its log or journal, holds an account:
    /// one that an opening left, and that its host never settled, as when it was killed, is then kept for an
    /// account that the file no longer knows. Also where the copy cannot be read, since it may.
    static bool CopyBeforeLogHoldsAccounts(const std::filesystem::path& dataDir);
    /// Whether such a copy waits and its file, read as it is, holds an account that the file itself no longer
    /// holds: one that a host killed after a sign-in made a new account for that loss, before it settled the
    /// copy, left, and whose next sign-in makes none. Not where either cannot be read.
    static bool CopyBeforeLogHoldsAccountsLost(const std::filesystem::path& dataDir);

    /// Commits the running transaction's changes and carries on in a new one.
    void KeepChangesSoFar() { RunScript("COMMIT; BEGIN IMMEDIATE"); }

private:
    friend class Transaction;
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Open(const std::filesystem::path& file, bool checkEveryPage);
    /// Whether what SQLite makes of the file and the log beside it is the file that it was: a log of another
    /// database, of another server's or of another moment of the file, as a tool that restores files from
    /// different folders or moments leaves it, is read into the file as soundly as its own.
    bool LogIsItsOwn(const std::filesystem::path& file, bool checkEveryPage);
    void Migrate();
    /// The steps applied to the file, unless it has more than this version knows.
    std::size_t RefuseNewerVersion();
    void RunScript(const char* sql);
    [[noreturn]] void Fail() const;
    /// The pages of the file, those that the running transaction adds among them.
    std::int64_t Pages();
    /// Whether the file, as this connection reads it, holds no account: none in its table, or no table.
    bool HoldsNoAccount();

    std::unique_ptr<sqlite3, Closer> connection;
    std::filesystem::path folder;
    std::uintmax_t maxBytes = 0;
    std::int64_t pageBytes = 0;
    bool storing = false;
    std::optional<std::filesystem::path> setAside;
    std::vector<std::filesystem::path> logsSetAside;
    /// This opening copied the file and its log before reading the log.
    bool copiedBeforeLog = false;
    Turns turns;
};

/// Undoes everything unless `Commit` is reached.
class Transaction {
public:
    /// `caller` is whose turn it is, as the database is handed out: a call's address.
    explicit Transaction(Database& db, std::string_view caller = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Throws `Refusal` when the changes would make the file larger than it may be, undoing them.
    void Commit();

private:
    Database& db;
    bool committed = false;
    /// The file's pages as the transaction began, when its size is bounded.
    std::int64_t pagesBefore = 0;
};

} // namespace Tovrik::Backend
