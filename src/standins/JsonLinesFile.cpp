#include "standins/JsonLinesFile.h"

#include "engine/Files.h"
#include "engine/Folders.h"

#include <string>

#include <fcntl.h>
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
    // Without waiting: a pipe in the file's place that nobody reads would hold the game up once it is full.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return;
    Files::AppendLine(descriptor, line);
    ::close(descriptor);
}

} // namespace Tovrik
