#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace Tovrik {

/// Writes rubbish over the first page of the table or index `name` of an SQLite file, or of its first index
/// where `name` is empty, as a failing disk or a cut copy may leave it: the header and the list of tables
/// stay whole, so the file opens, and only what reads that page fails. With `underTheGame` the header's count
/// of changes moves too, as a disk that fails under a running game leaves it, so that the game's connection
/// reads the page again rather than what it holds of it. False where the file has no such page, or keeps no
/// rubbish.
inline bool DamagePage(const std::filesystem::path& file, std::string_view name, bool underTheGame = false)
{
    sqlite3* connection = nullptr;
    std::int64_t page = 0;
    std::int64_t size = 0;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(connection,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE name = ?1 OR (?1 = '' AND type = 'index') ORDER BY rootpage LIMIT 1",
                           -1, &select, nullptr);
        sqlite3_bind_text(select, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        if (select && sqlite3_step(select) == SQLITE_ROW) {
            page = sqlite3_column_int64(select, 0);
            size = sqlite3_column_int64(select, 1);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(connection);
    if (page < 2 || size <= 0)
        return false;
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp((page - 1) * size);
    const std::string rubbish(static_cast<std::size_t>(size), '\x5a');
    stream.write(rubbish.data(), static_cast<std::streamsize>(rubbish.size()));
    if (underTheGame) {
        constexpr std::streamoff CHANGE_COUNTER = 24;
        stream.seekp(CHANGE_COUNTER);
        stream.write("\x7f\x7f\x7f\x7f", 4);
    }
    return stream.good();
}

} // namespace Tovrik
