/*
 * Turns a bundle's name and entries into one run of bytes and back. The layout is the magic text,
 * a version, the name, the entry count, then four texts for each entry: kind, name, format and
 * bytes. Write and Read must keep the same order, as nothing in the bytes labels a field. What
 * Read returns are views into its input, which must stay alive and unmoved as long as they are
 * used.
 */
#include "engine/BundleFormat.h"

#include <algorithm>
#include <cstdint>

#include "engine/Encoding.h"

namespace Tovrik::BundleFormat {
namespace {

constexpr std::string_view MAGIC = "TVRB";
constexpr std::uint32_t VERSION = 1;
constexpr std::size_t NUMBER_SIZE = 4;
constexpr std::size_t HASH_SIZE = 16;

void PutNumber(std::string& output, std::size_t number)
{
    // Lowest byte first, whatever the machine's own order: 300 becomes 2C 01 00 00.
    for (std::size_t i = 0; i < NUMBER_SIZE; ++i)
        output += static_cast<char>(number >> 8 * i & 0xFF);
}

void PutText(std::string& output, std::string_view text)
{
    PutNumber(output, text.size());
    output += text;
}

bool TakeNumber(std::string_view& input, std::uint32_t& number)
{
    if (input.size() < NUMBER_SIZE)
        return false;
    number = 0;
    // The cast keeps a byte of 0x80 or more from turning negative before it is shifted.
    for (std::size_t i = 0; i < NUMBER_SIZE; ++i)
        number |= std::uint32_t{static_cast<unsigned char>(input[i])} << 8 * i;
    input.remove_prefix(NUMBER_SIZE);
    return true;
}

bool TakeText(std::string_view& input, std::string_view& text)
{
    std::uint32_t size = 0;
    // The size is compared with what is left after its own four bytes.
    if (!TakeNumber(input, size) || size > input.size())
        return false;
    text = input.substr(0, size);
    input.remove_prefix(size);
    return true;
}

} // namespace

std::vector<std::string_view> FormatsOf(std::string_view kind)
{
    if (kind == SPRITE_KIND)
        return {"svg", "png"};
    if (kind == AUDIO_KIND)
        return {"wav"};
    return {"json"};
}

std::string KeyOf(std::string_view kind, std::string_view name)
{
    std::string key = std::string(kind) + '/';
    // Only ASCII letters are folded, and the kind keeps its case: "Sprite" and "Img_Gold" give
    // "Sprite/img_gold".
    for (const char c : name)
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

std::string ContentHash(std::string_view bytes)
{
    return Encoding::ToHex(Encoding::Sha256(bytes).substr(0, HASH_SIZE));
}

bool IsContentHash(std::string_view text)
{
    return text.size() == 2 * HASH_SIZE && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string Write(const Contents& contents)
{
    std::string output(MAGIC);
    PutNumber(output, VERSION);
    PutText(output, contents.Name);
    PutNumber(output, contents.Entries.size());
    for (const Entry& entry : contents.Entries) {
        for (const std::string_view field : {entry.Kind, entry.Name, entry.Format, entry.Bytes})
            PutText(output, field);
    }
    return output;
}

std::optional<Contents> Read(std::string_view bytes)
{
    if (!bytes.starts_with(MAGIC))
        return std::nullopt;
    bytes.remove_prefix(MAGIC.size());

    Contents contents;
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    if (!TakeNumber(bytes, version) || version != VERSION || !TakeText(bytes, contents.Name) ||
        !TakeNumber(bytes, count))
        return std::nullopt;

    // A count larger than the entries present fails at the first field that is cut short; no room
    // is reserved from it beforehand.
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry;
        if (!TakeText(bytes, entry.Kind) || !TakeText(bytes, entry.Name) || !TakeText(bytes, entry.Format) ||
            !TakeText(bytes, entry.Bytes) || std::ranges::count(FormatsOf(entry.Kind), entry.Format) == 0)
            return std::nullopt;
        contents.Entries.push_back(entry);
    }
    if (!bytes.empty())
        return std::nullopt;
    return contents;
}

} // namespace Tovrik::BundleFormat
