#include "data/save/SaveUniverseModel.h"

#include "engine/Encoding.h"

namespace Tovrik {
namespace {

constexpr std::size_t ZLIB_HEADER_SIZE = 2;

/// Deflate with a 32 KiB window, and a second byte that makes the pair a multiple of 31 (RFC 1950).
bool StartsLikeZlib(const SaveBytes& bytes)
{
    return bytes.size() >= ZLIB_HEADER_SIZE && bytes[0] == 0x78 &&
           (0x7800 + static_cast<unsigned char>(bytes[1])) % 31 == 0;
}

std::optional<SaveBytes> Compressed(std::optional<SaveBytes> bytes)
{
    return bytes ? std::optional(SaveUniverseModel::CompressIfNeeded(std::move(*bytes))) : std::nullopt;
}

std::optional<std::string> Encoded(const std::optional<SaveBytes>& bytes)
{
    return bytes ? std::optional(Encoding::ToBase64(*bytes)) : std::nullopt;
}

} // namespace

SaveUniverseModel::SaveUniverseModel(std::optional<SaveBytes> evergreen, std::optional<SaveBytes> shared,
                                     std::optional<SaveBytes> lte)
    : EvergreenGameModel(Compressed(std::move(evergreen))), LteGameModel(Compressed(std::move(lte))),
      SharedGameModel(Compressed(std::move(shared))), EncodedEvergreenGameModel(Encoded(EvergreenGameModel)),
      EncodedLteGameModel(Encoded(LteGameModel)), EncodedSharedGameModel(Encoded(SharedGameModel))
{}

SaveBytes SaveUniverseModel::CompressIfNeeded(SaveBytes bytes)
{
    if (bytes.size() < ZLIB_HEADER_SIZE || StartsLikeZlib(bytes))
        return bytes;
    return Encoding::ZlibCompress(bytes);
}

SaveDataModel::SaveDataModel(SaveBytes game, SaveBytes shared)
    : GameModel(DecompressIfNeeded(std::move(game))), SharedGameModel(DecompressIfNeeded(std::move(shared)))
{}

SaveBytes SaveDataModel::DecompressIfNeeded(SaveBytes bytes)
{
    if (StartsLikeZlib(bytes))
        if (auto inflated = Encoding::ZlibInflate(bytes, MAX_SAVE_SIZE))
            return std::move(*inflated);
    return bytes;
}

} // namespace Tovrik
