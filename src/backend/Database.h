#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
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

    explicit Database(const std::filesystem::path& dataDir);
    ~Database();

    /// Returns the number of rows changed.
    int Execute(const char* sql, Parameters parameters = {});
    std::vector<Row> Query(const char* sql, Parameters parameters = {});
    std::optional<Row> First(const char* sql, Parameters parameters = {});

    /// Where the damaged file found at opening now is.
    const std::optional<std::filesystem::path>& SetAside() const { return setAside; }

    /// Commits the running transaction's changes and carries on in a new one.
    void KeepChangesSoFar() { RunScript("COMMIT; BEGIN IMMEDIATE"); }

private:
    friend class Transaction;
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Open(const std::filesystem::path& file);
    void Migrate();
    /// The steps applied to the file, unless it has more than this version knows.
    std::size_t RefuseNewerVersion();
    void RunScript(const char* sql);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Closer> connection;
    std::filesystem::path folder;
    std::optional<std::filesystem::path> setAside;
    std::mutex mutex;
};

/// Undoes everything unless `Commit` is reached.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();

    void Commit();

private:
    Database& db;
    std::scoped_lock<std::mutex> lock;
    bool committed = false;
};

} // namespace Tovrik::Backend
