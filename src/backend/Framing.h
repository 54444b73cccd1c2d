#pragma once

#include "backend/Call.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrik::Backend {

/// The longest header block, request line included: a longer one is answered 431.
constexpr std::size_t MAX_HEADER_BYTES = std::size_t{40} * 1024;
/// The most fields in a block: more are answered 431.
constexpr std::size_t MAX_HEADER_FIELDS = 100;
/// The most query arguments and cookies that a block may carry, and the bytes of its cookies: past them it
/// is answered 414 or 431. The backend reads neither.
constexpr std::size_t MAX_QUERY_ARGUMENTS = 100;
constexpr std::size_t MAX_COOKIES = 100;
constexpr std::size_t MAX_COOKIE_BYTES = std::size_t{4} * 1024;

/// One field of a header block as the parser read it: its value without the whitespace around it.
struct Field {
    std::string_view Name;
    std::string_view Value;
};

/// What the parser read of a request's start and fields.
struct ReadBlock {
    std::string_view Method;
    std::string_view Target;
    /// 10 or 11 for HTTP/1.0 and 1.1.
    unsigned Version = 11;
    std::vector<Field> Fields;
    /// The bytes of the block, which the parser has read.
    std::string_view Bytes;
};

/// Refuses a block that the parser read but that the backend would not take one way only: an unknown
/// version (505), two of a field that the backend reads, a `Transfer-Encoding`, HTTP/1.1 without `Host`, too
/// many fields (431), query arguments (414) or cookies (431), a folded line, and a `Content-Length` with
/// whitespace after its digits.
std::optional<Refusal> CheckBlock(const ReadBlock& block);

/// What has come of a header block, looked at as it comes: whether it holds a line that ends in an LF alone,
/// which the parser never takes for a line end, and whether the block has then ended, read leniently. Each
/// read is looked at once, with the two bytes before it, so that a read costs what it brought, whatever came
/// before it.
class BlockScan {
public:
    /// `bytes` is all that has come, of which what came before is not looked at again.
    void Take(std::string_view bytes);
    bool LineFeedAlone() const { return alone; }
    bool EndsLeniently() const { return end != 0; }
    /// The lines that have ended before the block's empty line, its request line among them; more than a
    /// block may have are refused at once, before the parser takes them one by one.
    std::size_t Lines() const { return lines; }

private:
    /// Where the next LF is looked for: one whose following bytes have not all come is looked at again.
    std::size_t next = 0;
    /// The LFs before this have been counted.
    std::size_t counted = 0;
    bool alone = false;
    std::size_t end = 0;
    std::size_t lines = 0;
};

/// The refusal, in the envelope and once, of a block that the parser would not read: its status told as
/// what the block would be refused for read leniently (any line end, fields as they stand), 400 when
/// nothing else is, and whether it asked for errors as successes and was a HEAD.
struct Unreadable {
    Refusal Why;
    bool AsSuccess = false;
    bool Head = false;
};
Unreadable TellUnreadable(std::string_view bytes);

} // namespace Tovrik::Backend
