#pragma once

#include "backend/Api.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Tovrik::Backend {

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

/// A served file, open while an answer sends it: the answers that send one file while it is unchanged
/// share it.
struct OpenFile {
    OpenFile(int descriptor, off_t size) : Descriptor(descriptor), Size(size) {}
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int Descriptor;
    const off_t Size;
};

struct Answer {
    int Status = 200;
    std::string Body;
    const char* Type = JSON_TYPE;
    /// A download, sent from its file in place of the body.
    std::shared_ptr<const OpenFile> File;
};

/// One request, as it is read whole, for an answering thread.
struct Exchange {
    std::string Method;
    std::string Path;
    std::string Body;
    bool AsSuccess = false;
    std::string Ticket;
    std::string EntityToken;
    std::string Authorization;
    /// What its connection counts under (AddressShares::Key of its peer, or of the client that a trusted
    /// proxy names), which bounds the threads that answer for it and what it may make the server keep.
    std::string Address;
};

/// The refusal that the request gets whatever its body holds, as its route would make it: it names no
/// call, or a call that needs a ticket or an entity token that it does not carry. None when its body must be
/// read to tell.
std::optional<Refusal> RefusalBeforeTheBody(const Exchange& request);

/// The refusal in the envelope, 200 for a client that asks for errors as successes.
inline Answer Refuse(bool asSuccess, const Refusal& refusal)
{
    return {asSuccess ? 200 : refusal.Code.HttpStatus, ErrorEnvelope(refusal)};
}

} // namespace Tovrik::Backend
