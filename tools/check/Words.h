#pragma once

#include <string>
#include <string_view>

namespace Tovrik::Content {

/// The word, or the part of a compound word, that two names have in common, as it reads in lower case and
/// without accents; empty when they have none. "Greenhouses" and "Glasshouses" share "houses", "Basislager"
/// and "Lagerkoch" share "lager", "Ice Trade" and "Iceberg" share "ice"; in Japanese one character of a
/// meaning is enough, as in 氷の交易 and 砕氷船. Endings that make words of other words, such as the "-erei"
/// of "Fischerei" and "Räucherei", are not words of their own.
std::string SharedWord(std::string_view name, std::string_view other);

} // namespace Tovrik::Content
