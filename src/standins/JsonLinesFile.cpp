#include "standins/JsonLinesFile.h"

#include "engine/Folders.h"

#include <fstream>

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
    std::ofstream(file, std::ios::app) << line << '\n';
}

} // namespace Tovrik
