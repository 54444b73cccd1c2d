/*
 * The request step hands out the current UTC time as its review info, and the launch step writes
 * the info it is given.
 */
#include "standins/review/RecordedReviews.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Folders.h"

namespace Tovrik {

Task<ReviewResult> RecordedReviews::RequestReviewFlow()
{
    return Task<ReviewResult>::FromResult({.ReviewInfo = Clock::UtcNow().ToString()});
}

Task<ReviewResult> RecordedReviews::LaunchReviewFlow(std::string reviewInfo)
{
    try {
        // A failed write comes back as an error result, not an exception.
        Files::Write(Folders::State() / "review-request.txt", reviewInfo + "\n", Files::Flush::No);
        return Task<ReviewResult>::FromResult({});
    } catch (const std::filesystem::filesystem_error&) {
        return Task<ReviewResult>::FromResult({.Error = "ErrorLaunchingFlow"});
    }
}

} // namespace Tovrik
