#pragma once

#include "platform/sdk/IReviewClient.h"

namespace Tovrik {

/// Stands in for the app store's review flow. There is no store to write to, so a launch shows nothing and
/// leaves its time in `review-request.txt` of the state folder.
class RecordedReviews final : public IReviewClient {
public:
    Task<ReviewResult> RequestReviewFlow() override;
    Task<ReviewResult> LaunchReviewFlow(std::string reviewInfo) override;
};

} // namespace Tovrik
