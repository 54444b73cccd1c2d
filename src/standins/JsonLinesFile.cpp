#include "standins/JsonLinesFile.h"

#include "engine/Folders.h"

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovrik {

JsonLinesFile::JsonLinesFile(const std::string& name) : file(Folders::State() / (name + ".jsonl")) {}

void JsonLinesFile::Append(std::string_view line) const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() >= MAX_BYTES) {
        std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".1.jsonl"), error);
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
