// A downloaded string table, and each of its texts as a label would show it.
#include "core/extensions/SimpleConfigFile.h"
#include "engine/widgets/Markup.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tovrik;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StyleSheet styles{{{"Title", "<size=120%>", "</size>"}}};
    std::ignore = ParseMarkup(text, 32, styles);
    for (const auto& [token, value] : SimpleConfigFile::LoadConfigString(text, false))
        std::ignore = ParseMarkup(value, 32, styles);
    return 0;
}
