#pragma once

#include "runtime/Task.h"

#include <string>

namespace Tovrik {

struct ReviewResult {
    /// The name of the error code; empty for a success.
    std::string Error;
    /// What a request yields, and a launch needs.
    std::string ReviewInfo;
};

/// The app store's review sheet. Whether a launch shows the player anything is the store's decision.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;

    virtual Task<ReviewResult> RequestReviewFlow() = 0;
    virtual Task<ReviewResult> LaunchReviewFlow(std::string reviewInfo) = 0;
};

} // namespace Tovrik
