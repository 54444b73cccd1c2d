/*
 * Wraps the engine's GUID and MD5 calls, and offers typed reads, comparisons and removal on a set
 * of analytics fields. A missing key is an ordinary case for the reads and comparisons: it gives
 * the fallback or false.
 */
#pragma once

#include "engine/Encoding.h"
#include "model/analytics/AnalyticsFields.h"

/// Small helpers of the analytics SDK. Merging is `AnalyticsFields::Merge`.
namespace Tovrik::DataUtils {

inline std::string GenerateRandomUUID()
{
    return Encoding::NewGuid();
}

inline std::string GetMd5Hash(std::string_view input)
{
    return Encoding::ToHex(Encoding::Md5(input));
}

/// `fallback` unless the field is there and holds a `T`.
template <class T>
T GetValue(const AnalyticsFields& fields, const std::string& key, T fallback)
{
    // `std::get_if` gives null for a null pointer as well as for another type, so both cases end
    // in the fallback. Nothing is converted.
    const T* value = std::get_if<T>(fields.Find(key));
    return value ? *value : fallback;
}

inline bool IsEqualsTo(const AnalyticsFields& fields, const std::string& key, const AnalyticsValue& expected)
{
    const AnalyticsValue* value = fields.Find(key);
    return value && *value == expected;
}

inline bool IsSubstringEqualsTo(const AnalyticsFields& fields, const std::string& key,
                                const std::optional<std::string>& expected, std::size_t startIndex,
                                std::size_t length)
{
    const std::string* text = std::get_if<std::string>(fields.Find(key));
    // Without an expected text, only a field that is present and holds the default, empty value
    // matches.
    if (!text || !expected)
        return !expected && IsEqualsTo(fields, key, {});
    // Both texts are cut at the same place: "abcdef" and "xxcdzz" match for start 2 and length 2.
    // A start past the end of either throws `std::out_of_range`, while a length that runs over is
    // clipped.
    return text->compare(startIndex, length, *expected, startIndex, length) == 0;
}

inline void Remove(AnalyticsFields& fields, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys)
        fields.Remove(key);
}

} // namespace Tovrik::DataUtils
