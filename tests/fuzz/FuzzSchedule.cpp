// An event schedule as the download cache holds it.
#include "data/ScheduleDocument.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        std::ignore = Tovrik::LteScheduleJsonData::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        // A malformed document is reported as an error; anything else is a fault.
    }
    return 0;
}
