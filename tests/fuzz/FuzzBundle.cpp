// A downloaded asset bundle, before its hash has been checked.
#include "engine/BundleFormat.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tovrik;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto contents = BundleFormat::Read(bytes))
        for (const BundleFormat::Entry& entry : contents->Entries)
            std::ignore = BundleFormat::KeyOf(entry.Kind, entry.Name);
    return 0;
}
