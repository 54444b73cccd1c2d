/*
 * Makes recovery codes and reads them back from typed text. Both ways rely on the same check: the
 * last two characters are spelled from a hash of the first 22, so a code can be verified without
 * any lookup.
 */
#include "standins/signin/RecoveryCode.h"

#include "engine/Encoding.h"

#include <cctype>

namespace Tovrik {
namespace {

/// Without I, L, O and U, which are easily misread.
constexpr std::string_view ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t RANDOM_LENGTH = 22;
constexpr std::size_t CHECK_LENGTH = 2;
constexpr std::size_t GROUP_LENGTH = 4;

std::string Spell(std::string bytes)
{
    // 256 is a multiple of the 32 letters, so the remainder favours none of them. The unsigned
    // cast keeps bytes above 127 from giving a negative index.
    for (char& byte : bytes)
        byte = ALPHABET[static_cast<unsigned char>(byte) % ALPHABET.size()];
    return bytes;
}

std::string WithCheck(const std::string& random)
{
    return random + Spell(Encoding::Sha256(random).substr(0, CHECK_LENGTH));
}

} // namespace

RecoveryCode RecoveryCode::Generate()
{
    return RecoveryCode(WithCheck(Spell(Encoding::SecureRandomBytes(RANDOM_LENGTH))));
}

std::optional<RecoveryCode> RecoveryCode::Parse(std::string_view text)
{
    std::string characters;
    for (const unsigned char typed : text) {
        if (typed == '-' || std::isspace(typed))
            continue;
        const char upper = static_cast<char>(std::toupper(typed));
        // Capitals come first, so a typed "l" becomes "L" and then "1".
        characters += upper == 'O' ? '0' : upper == 'I' || upper == 'L' ? '1' : upper;
    }
    if (characters.size() != RANDOM_LENGTH + CHECK_LENGTH ||
        characters != WithCheck(characters.substr(0, RANDOM_LENGTH)))
        return std::nullopt;
    return RecoveryCode(characters);
}

std::string RecoveryCode::Text() const
{
    std::string text;
    // 24 characters give six groups.
    for (std::size_t start = 0; start < characters.size(); start += GROUP_LENGTH)
        text += (start == 0 ? "" : "-") + characters.substr(start, GROUP_LENGTH);
    return text;
}

} // namespace Tovrik
