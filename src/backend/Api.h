#pragma once

#include "backend/Allowance.h"
#include "backend/Call.h"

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

std::string ErrorEnvelope(const Refusal& refusal);

} // namespace Tovrik::Backend
