#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Saves store the ids of missions, ads, researchers and experiments as integers, by reading each id as a
/// base-36 number. An id survives the trip only if it is made of digits and capitals, has no leading zero
/// and fits its field: up to "ZIK0ZJ" when signed, "1Z141Z3" when unsigned.
namespace Tovrik::Base36Helper {

inline constexpr std::string_view CHAR_LIST = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr int BASE = 36;

/// Throws std::out_of_range for a negative input.
std::string ToString(std::int64_t input);

/// These wrap on overflow, and count a character that is no symbol as -1.
std::int32_t ToInt(std::string_view input);
std::uint32_t ToUint(std::string_view input);
std::int64_t ToLong(std::string_view input);

} // namespace Tovrik::Base36Helper
