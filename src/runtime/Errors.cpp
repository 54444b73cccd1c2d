#include "runtime/Errors.h"

#include <cstdio>
#include <utility>

namespace Tovrik {
namespace {

UnhandledErrorHandler& Handler()
{
    // Never destroyed: static objects may still report errors while the process ends.
    static auto* handler = new UnhandledErrorHandler;
    return *handler;
}

} // namespace

std::string MessageOf(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void ReportUnhandledError(const std::exception_ptr& error) noexcept
{
    try {
        if (const auto handler = Handler())
            return handler(error);
    } catch (...) {
        // The handler failed too; the original error must still be seen.
    }
    std::fprintf(stderr, "Unhandled exception: %s\n", MessageOf(error).c_str());
}

} // namespace Tovrik
