#include "engine/Files.h"

#include "engine/Folders.h"
#include "engine/Storage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovrik::Files {
namespace {

/// A draft is named after its file with this and the number of the process that writes it.
constexpr std::string_view DRAFT_MARK = ".part";
constexpr std::string_view SQLITE_JOURNAL = "-journal";

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// A draft left over by a crash keeps its old mode through O_TRUNC, so an owner-only one is set again.
std::FILE* OpenDraft(const std::filesystem::path& draft, Access access)
{
    const bool ownerOnly = access == Access::OwnerOnly;
    const int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd < 0)
        return nullptr;
    if (ownerOnly && ::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream)
        ::close(fd);
    return stream;
}

using Refusal = void (*)(const std::filesystem::path& file, const std::error_code& error);

/// For a full disk or a folder that refuses the write.
void ReportRefusal(const std::filesystem::path& file, const std::error_code& error)
{
    if (const auto fault = Storage::FaultOfError(error.value()))
        Storage::Report({*fault, std::filesystem::absolute(file).parent_path()});
}

/// The game goes on without a file of its cache, so a refused write there is the cause of nothing that fails
/// later, and is not reported; but a full disk that also holds the game's folder leaves its own files short
/// of room too.
void ReportCacheRefusal(const std::filesystem::path& file, const std::error_code& error)
{
    if (Storage::FaultOfError(error.value()) != StorageFault::Full)
        return;
    std::filesystem::path data;
    try {
        data = Folders::Data();
    } catch (const std::exception&) {
        return;
    }
    if (Storage::OnOneDisk(std::filesystem::absolute(file).parent_path(), data))
        ReportRefusal(file, error);
}

/// While the disk that holds the game's folder is nearly full, what room it has is the saves'.
bool TakesTheSavesRoom(const std::filesystem::path& file, std::size_t size)
{
    std::filesystem::path data;
    try {
        data = Folders::Data();
    } catch (const std::exception&) {
        return false;
    }
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    if (!Storage::OnOneDisk(folder, data))
        return false;
    const std::optional<std::uintmax_t> room = Storage::Room(folder);
    return room && *room < Storage::ROOM_FOR_SAVES + size;
}

void Replace(const std::filesystem::path& file, std::string_view bytes, Flush flush, Access access,
             Refusal refused)
{
    if (file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            refused(file, error);
            throw std::filesystem::filesystem_error("Unable to make the folder", file.parent_path(), error);
        }
    }

    std::filesystem::path draft = file;
    draft += std::string(DRAFT_MARK) + std::to_string(getpid());
    File stream(OpenDraft(draft, access));
    const bool written =
        stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
        std::fflush(stream.get()) == 0 && (flush == Flush::No || fsync(fileno(stream.get())) == 0) &&
        std::fclose(stream.release()) == 0 && std::rename(draft.c_str(), file.c_str()) == 0;
    if (!written) {
        const std::error_code error(errno, std::generic_category());
        std::remove(draft.c_str());
        refused(file, error);
        throw std::filesystem::filesystem_error("Unable to write", file, error);
    }
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const File stream(error ? nullptr : std::fopen(file.c_str(), "rbe"));
    if (!stream)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size())
        return std::nullopt;
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes, Flush flush, Access access)
{
    Replace(file, bytes, flush, access, ReportRefusal);
}

bool WriteCached(const std::filesystem::path& file, std::string_view bytes, Flush flush)
{
    namespace fs = std::filesystem;
    const fs::path root = Folders::Cache();
    const fs::path below = file.lexically_relative(root);
    const bool inCache = !below.empty() && *below.begin() != "..";
    fs::path path = root;
    for (auto part = below.begin(); inCache && part != below.end(); ++part) {
        path /= *part;
        std::error_code error;
        const bool isFile = std::next(part) == below.end();
        // A link, a socket or a file that may not be read in the file's place is replaced by the write
        // itself.
        const bool inTheWay = isFile ? fs::is_directory(fs::symlink_status(path, error))
                                     : fs::exists(fs::symlink_status(path, error)) &&
                                           !fs::is_directory(fs::status(path, error));
        if (!inTheWay)
            continue;
        try {
            SetAside(path);
        } catch (const fs::filesystem_error& failure) {
            ReportCacheRefusal(file, failure.code());
            throw;
        }
        break;
    }
    if (Read(file) == bytes)
        return false;
    // Nothing has failed, so nothing is reported: the saves still have their room.
    if (TakesTheSavesRoom(file, bytes.size()))
        throw fs::filesystem_error("Keeping the room left on the disk for the saves", file,
                                   std::make_error_code(std::errc::no_space_on_device));
    Replace(file, bytes, flush, Access::Usual, ReportCacheRefusal);
    return true;
}

bool AppendLine(int descriptor, std::string_view line)
{
    struct stat before {};
    char last = '\n';
    const bool isFile = ::fstat(descriptor, &before) == 0 && S_ISREG(before.st_mode);
    if (isFile && before.st_size > 0 && ::pread(descriptor, &last, 1, before.st_size - 1) != 1)
        last = '\n';
    std::string text = last == '\n' ? "" : "\n";
    text.append(line).append(1, '\n');
    const bool whole = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (!whole && isFile && ::ftruncate(descriptor, before.st_size) != 0) {
        // What is left of the line stays behind, and the next one begins on a line of its own.
    }
    return whole;
}

namespace {

/// The file whose draft `name` is, if it is the draft of a process that is gone.
std::optional<std::string_view> DraftOfAProcessGone(std::string_view name)
{
    const std::size_t mark = name.rfind(DRAFT_MARK);
    if (mark == 0 || mark == name.npos)
        return std::nullopt;
    std::string_view pid = name.substr(mark + DRAFT_MARK.size());
    // The journal that SQLite keeps beside a database's draft while it is written.
    if (pid.ends_with(SQLITE_JOURNAL))
        pid.remove_suffix(SQLITE_JOURNAL.size());
    if (pid.empty() || pid.size() > 10 ||
        !std::ranges::all_of(pid, [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    const long process = std::stol(std::string(pid));
    if (process <= 0 || process == getpid() || ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH)
        return std::nullopt;
    return name.substr(0, mark);
}

template <class Iterator, class Wanted>
void ClearDraftsIn(const std::filesystem::path& folder, const Wanted& wanted)
{
    std::error_code error;
    for (Iterator entry(folder, std::filesystem::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        const std::string name = entry->path().filename().string();
        const std::optional<std::string_view> file = DraftOfAProcessGone(name);
        if (file && wanted(*file) && entry->is_regular_file(ignored) && !entry->is_symlink(ignored))
            std::filesystem::remove(entry->path(), ignored);
    }
}

} // namespace

void ClearDrafts(const std::filesystem::path& folder)
{
    ClearDraftsIn<std::filesystem::recursive_directory_iterator>(folder,
                                                                 [](std::string_view) { return true; });
}

void ClearDrafts(const std::filesystem::path& folder, std::initializer_list<std::string_view> files)
{
    ClearDraftsIn<std::filesystem::directory_iterator>(
        folder, [&](std::string_view file) { return std::ranges::find(files, file) != files.end(); });
}

std::filesystem::path SetAsideName(const std::filesystem::path& file)
{
    std::filesystem::path kept;
    int number = 0;
    do
        kept = file.string() + ".damaged-" + std::to_string(++number);
    // A link to nothing that was set aside before counts as there too.
    while (std::filesystem::exists(std::filesystem::symlink_status(kept)));
    return kept;
}

std::filesystem::path SetAside(const std::filesystem::path& file)
{
    std::filesystem::path kept = SetAsideName(file);
    std::filesystem::rename(file, kept);
    return kept;
}

bool IsContainedName(std::string_view name)
{
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; }))
        return false;
    for (;;) {
        const std::size_t end = name.find('/');
        const std::string_view segment = name.substr(0, end);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        name.remove_prefix(end + 1);
    }
}

} // namespace Tovrik::Files
