#pragma once

#include "backend/Allowance.h"
#include "backend/Call.h"

#include <optional>

namespace Tovrik::Backend {

struct ApiRequest {
    std::string_view Path;
    std::string_view Body;
    std::string Ticket;
    std::string EntityToken;
    std::string BaseUrl;
    Timestamp Now;
    /// The caller's address, as its connections are counted.
    std::string Peer;
    /// None: nothing is bounded.
    Bounds* Limits = nullptr;
};

/// Finds the call that the request names, checks its session and runs it in one transaction. Returns
/// the success envelope once the changes are on the disk; throws a `Refusal` otherwise.
std::string AnswerCall(Database& db, const Title& title, const ApiRequest& request);

/// The refusal that the request gets whatever its body holds: it names no call, or a call that needs a
/// ticket or an entity token that it does not carry. None when its body must be read to tell.
std::optional<Refusal> RefusalOfAnyBody(const ApiRequest& request);

std::string ErrorEnvelope(const Refusal& refusal);

} // namespace Tovrik::Backend
