#include "backend/Framing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <strings.h>

namespace Tovrik::Backend {
namespace {

constexpr ErrorCode HEADERS_TOO_LARGE{Errors::INVALID_REQUEST.Name, Errors::INVALID_REQUEST.Number, 431};
constexpr ErrorCode UNKNOWN_VERSION{Errors::INVALID_REQUEST.Name, Errors::INVALID_REQUEST.Number, 505};
constexpr ErrorCode TARGET_TOO_LONG{Errors::INVALID_REQUEST.Name, Errors::INVALID_REQUEST.Number, 414};

/// The fields that the backend reads, which could be read as either if given twice.
constexpr std::array<std::string_view, 7> SINGLE_FIELDS = {
    "Host",          "Content-Length",         "X-Authorization", "X-EntityToken",
    "Authorization", "X-ReportErrorAsSuccess", "Content-Type"};

Refusal Malformed()
{
    return {Errors::INVALID_REQUEST, "The request is malformed"};
}

bool IsToken(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsControl(unsigned char c)
{
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

bool SameName(std::string_view name, std::string_view other)
{
    return name.size() == other.size() && strncasecmp(name.data(), other.data(), other.size()) == 0;
}

std::string_view ValueOf(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

/// Where the block ends in `bytes`, its empty line ending in CRLF or an LF alone; zero when it has not.
std::size_t LenientEnd(std::string_view bytes)
{
    for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n', i + 1)) {
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            return i + 2;
        if (i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n')
            return i + 3;
    }
    return 0;
}

bool HasLineFeedAlone(std::string_view bytes)
{
    for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n', i + 1)) {
        if (i == 0 || bytes[i - 1] != '\r')
            return true;
    }
    return false;
}

/// The lines of a block, each without its line end, CRLF or an LF alone; the empty line is not among them.
std::vector<std::string_view> Lines(std::string_view block)
{
    std::vector<std::string_view> lines;
    while (!block.empty()) {
        const std::size_t end = block.find('\n');
        std::string_view line = block.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (end == std::string_view::npos || line.empty())
            break;
        lines.push_back(line);
        block.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<Refusal> CheckQuery(std::string_view target)
{
    if (const std::size_t query = target.find('?');
        query != std::string_view::npos &&
        static_cast<std::size_t>(std::ranges::count(target.substr(query), '&')) >= MAX_QUERY_ARGUMENTS)
        return Refusal(TARGET_TOO_LONG, "The query has too many arguments");
    return std::nullopt;
}

std::optional<Refusal> CheckRequestLine(std::string_view line)
{
    const std::size_t methodEnd = line.find(' ');
    const std::size_t targetEnd =
        methodEnd == std::string_view::npos ? methodEnd : line.find(' ', methodEnd + 1);
    if (targetEnd == std::string_view::npos)
        return Refusal(Errors::INVALID_REQUEST, "The request line is malformed");
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const std::string_view version = line.substr(targetEnd + 1);
    const auto inTarget = [](unsigned char c) { return c > ' ' && c != 0x7F; };
    if (method.empty() || !std::ranges::all_of(method, IsToken) || target.empty() ||
        !std::ranges::all_of(target, inTarget))
        return Refusal(Errors::INVALID_REQUEST, "The request line is malformed");
    if (auto refusal = CheckQuery(target))
        return refusal;
    if (version == "HTTP/1.1" || version == "HTTP/1.0")
        return std::nullopt;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (version.size() == 8 && version.starts_with("HTTP/") && digit(version[5]) && version[6] == '.' &&
        digit(version[7]))
        return Refusal(UNKNOWN_VERSION, "Only HTTP/1.0 and HTTP/1.1 are served");
    return Refusal(Errors::INVALID_REQUEST, "The request line is malformed");
}

/// What the fields would be refused for, whoever read them: two of a field that the backend reads, a
/// `Transfer-Encoding`, a `Content-Length` beyond any size, or too many cookies.
std::optional<Refusal> CheckFields(const std::vector<Field>& fields, unsigned version)
{
    if (fields.size() > MAX_HEADER_FIELDS)
        return Refusal(HEADERS_TOO_LARGE, "The header block has too many fields");
    std::array<bool, SINGLE_FIELDS.size()> seen{};
    std::size_t cookies = 0;
    std::size_t cookieBytes = 0;
    for (const auto& [name, value] : fields) {
        for (std::size_t field = 0; field < SINGLE_FIELDS.size(); ++field) {
            if (SameName(name, SINGLE_FIELDS[field])) {
                if (seen[field])
                    return Malformed();
                seen[field] = true;
            }
        }
        if (SameName(name, "Cookie")) {
            // Counted as if each separator began one.
            cookies +=
                1 + static_cast<std::size_t>(std::ranges::count(value, ';') + std::ranges::count(value, ','));
            cookieBytes += value.size() + 1;
            if (cookies > MAX_COOKIES || cookieBytes > MAX_COOKIE_BYTES)
                return Refusal(HEADERS_TOO_LARGE, "The cookies are too many or too large");
        }
        if (SameName(name, "Transfer-Encoding"))
            return Refusal(Errors::INVALID_REQUEST, "Send a body of announced length");
        if (SameName(name, "Content-Length")) {
            std::uint64_t length = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
                return Malformed();
            if (error != std::errc() || end != value.data() + value.size())
                return Refusal(Errors::BODY_TOO_LARGE, "The body is too large");
        }
    }
    if (version == 11 && !seen[0])
        return Refusal(Errors::INVALID_REQUEST, "A request of HTTP/1.1 names its Host");
    return std::nullopt;
}

/// A block's fields read leniently: each line up to its first colon, for a block that the parser refused.
std::optional<Refusal> CheckLeniently(const std::vector<std::string_view>& lines)
{
    if (lines.empty())
        return Malformed();
    if (lines.size() - 1 > MAX_HEADER_FIELDS)
        return Refusal(HEADERS_TOO_LARGE, "The header block has too many fields");
    for (const std::string_view line : lines) {
        if (std::ranges::any_of(line, IsControl))
            return Malformed();
    }
    if (auto refusal = CheckRequestLine(lines.front()))
        return refusal;
    std::vector<Field> fields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos || colon == 0 ||
            !std::ranges::all_of(lines[i].substr(0, colon), IsToken))
            return Malformed();
        fields.push_back({lines[i].substr(0, colon), ValueOf(lines[i].substr(colon + 1))});
    }
    return CheckFields(fields, lines.front().ends_with("HTTP/1.1") ? 11 : 10);
}

} // namespace

std::optional<Refusal> CheckBlock(const ReadBlock& block)
{
    if (block.Version != 10 && block.Version != 11)
        return Refusal(UNKNOWN_VERSION, "Only HTTP/1.0 and HTTP/1.1 are served");
    if (auto refusal = CheckQuery(block.Target))
        return refusal;
    if (auto refusal = CheckFields(block.Fields, block.Version))
        return refusal;
    // The parser joins a folded line to the one before it, and reads a length without the whitespace after
    // it; another reader might do neither, so neither is taken.
    for (const std::string_view line : Lines(block.Bytes)) {
        if (line.starts_with(' ') || line.starts_with('\t'))
            return Malformed();
        if (line.size() > 15 && SameName(line.substr(0, 15), "Content-Length:") &&
            (line.ends_with(' ') || line.ends_with('\t')))
            return Malformed();
    }
    return std::nullopt;
}

void BlockScan::Take(std::string_view bytes)
{
    for (std::size_t i = bytes.find('\n', next); i != std::string_view::npos; i = bytes.find('\n', i + 1)) {
        if (i >= counted) {
            alone = alone || i == 0 || bytes[i - 1] != '\r';
            lines += end == 0 ? 1 : 0;
            counted = i + 1;
        }
        if (end == 0) {
            // The block ends at an empty line, CRLF or an LF alone, after this LF: when what follows it has
            // not all come, it is looked at again with the next read.
            const bool crFollows = i + 1 < bytes.size() && bytes[i + 1] == '\r';
            if (i + 1 >= bytes.size() || (crFollows && i + 2 >= bytes.size())) {
                next = i;
                return;
            }
            if (bytes[i + 1] == '\n')
                end = i + 2;
            else if (crFollows && bytes[i + 2] == '\n')
                end = i + 3;
        }
    }
    next = bytes.size();
}

Unreadable TellUnreadable(std::string_view bytes)
{
    const std::size_t end = LenientEnd(bytes);
    const std::vector<std::string_view> lines = Lines(bytes.substr(0, end == 0 ? bytes.size() : end));
    Unreadable told{.Why = Malformed()};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon != std::string_view::npos &&
            SameName(lines[i].substr(0, colon), "X-ReportErrorAsSuccess")) {
            told.AsSuccess = ValueOf(lines[i].substr(colon + 1)) == "true";
            break;
        }
    }
    // The answer to a HEAD says what a GET would be answered, without the body.
    told.Head = !lines.empty() && lines.front().starts_with("HEAD ");
    // A block that the parser refused before its end came is told by what has come of it, its request line
    // when that is whole; only one that has no end within the bound is too large.
    if (end > MAX_HEADER_BYTES || (end == 0 && bytes.size() > MAX_HEADER_BYTES))
        told.Why = Refusal(HEADERS_TOO_LARGE, "The header block is too large");
    else if (end == 0 && lines.size() > MAX_HEADER_FIELDS + 1)
        told.Why = Refusal(HEADERS_TOO_LARGE, "The header block has too many fields");
    else if (end == 0) {
        if (auto refusal = lines.empty() ? std::nullopt : CheckRequestLine(lines.front()))
            told.Why = *refusal;
    } else if (auto refusal = CheckLeniently(lines))
        told.Why = *refusal;
    else if (HasLineFeedAlone(bytes.substr(0, end)))
        told.Why = Refusal(Errors::INVALID_REQUEST, "End each line of the header block with CR LF");
    return told;
}

} // namespace Tovrik::Backend
