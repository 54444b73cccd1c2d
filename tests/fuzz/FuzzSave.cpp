// A save as the stores hand it over: compressed or not, of either table, from a player's disk or the cloud.
#include "data/save/SaveBuffer.h"
#include "data/save/SaveTables.h"
#include "data/save/SaveUniverseModel.h"
#include "engine/Encoding.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tovrik;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // The stored text is Base64; the fuzzer reaches the buffer faster without it, so both are tried.
    if (const auto decoded = Encoding::FromBase64(bytes))
        bytes = *decoded;
    const SaveDataModel model(bytes, bytes);
    if (const auto game = GameSave::Open(model.GameModel))
        std::ignore = (*game)->save_version();
    if (const auto shared = SharedSave::Open(model.SharedGameModel))
        std::ignore = (*shared)->save_version();
    return 0;
}
