#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Tovrik {

/// A rollback journal of `pages`, as SQLite writes it for a file of `pageCount` pages of `pageSize` bytes,
/// which the next reading of the file plays back.
inline std::string HotJournal(const std::map<std::uint32_t, std::string>& pages, std::uint32_t pageCount,
                              std::uint32_t pageSize)
{
    constexpr std::uint32_t SECTOR = 512;
    const auto bigEndian = [](std::string& to, std::uint32_t number) {
        for (int shift = 24; shift >= 0; shift -= 8)
            to += static_cast<char>(number >> shift & 0xff);
    };
    std::string journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    bigEndian(journal, static_cast<std::uint32_t>(pages.size()));
    bigEndian(journal, 0);
    bigEndian(journal, pageCount);
    bigEndian(journal, SECTOR);
    bigEndian(journal, pageSize);
    journal.resize(SECTOR, '\0');
    for (const auto& [number, page] : pages) {
        bigEndian(journal, number);
        journal += page;
        std::uint32_t sum = 0;
        for (std::uint32_t at = pageSize - 200; at > 0 && at < pageSize; at -= 200)
            sum += static_cast<unsigned char>(page[at]);
        bigEndian(journal, sum);
    }
    return journal;
}

/// The journal of a write to a file of `pageSize` bytes a page that was cut short before it reached the file,
/// when the file was `moment`: every page of it, as they were.
inline std::string HotJournalOf(const std::string& moment, std::uint32_t pageSize, std::uint32_t from = 1)
{
    std::map<std::uint32_t, std::string> pages;
    for (std::uint32_t page = from; page * pageSize <= moment.size(); ++page)
        pages[page] = moment.substr((page - 1) * pageSize, pageSize);
    return HotJournal(pages, static_cast<std::uint32_t>(moment.size() / pageSize), pageSize);
}

} // namespace Tovrik
