#include "standins/JsonLinesFile.h"

#include "engine/Files.h"
#include "engine/Folders.h"

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovrik {
namespace {

/// The records are the game's own, appended to at every turn: a folder in a file's place is kept aside,
/// rather than lose every record from then on.
void KeepAFolderAside(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(file, error)))
        return;
    try {
        Files::SetAside(file);
    } catch (const std::filesystem::filesystem_error&) {
        // The write below fails as it would have, and the record is lost as before.
    }
}

} // namespace

JsonLinesFile::JsonLinesFile(const std::string& name) : file(Folders::State() / (name + ".jsonl")) {}

void JsonLinesFile::Append(std::string_view line) const
{
    KeepAFolderAside(file);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() >= MAX_BYTES) {
        const std::filesystem::path older = std::filesystem::path(file).replace_extension(".1.jsonl");
        KeepAFolderAside(older);
        std::filesystem::rename(file, older, error);
        if (error)
            return;
    }
    const int descriptor = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return;
    struct stat before {};
    char last = '\n';
    if (::fstat(descriptor, &before) == 0 &&
        (before.st_size == 0 || ::pread(descriptor, &last, 1, before.st_size - 1) == 1)) {
        // A line that a crash cut short stays on a line of its own, rather than spoiling this one too.
        std::string record = last == '\n' ? "" : "\n";
        record.append(line).append(1, '\n');
        // In one write, which a full disk may cut: then the file goes back to its whole lines.
        const bool whole =
            ::write(descriptor, record.data(), record.size()) == static_cast<ssize_t>(record.size());
        if (!whole && ::ftruncate(descriptor, before.st_size) != 0) {
            // What is left of the line stays behind, and the next record begins on a line of its own.
        }
    }
    ::close(descriptor);
}

} // namespace Tovrik
