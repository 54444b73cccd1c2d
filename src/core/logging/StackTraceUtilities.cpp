/*
 * Takes raw return addresses from the running stack and turns them into text later, one by one,
 * dropping those that yield none, so the lines can be fewer than the frames.
 */
#include "core/logging/StackTraceUtilities.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Tovrik::StackTraceUtilities {

CallStack Capture(int skippedFrames)
{
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The extra 1 drops Capture's own frame: with 10 frames and skippedFrames 2, the copy starts
    // at index 3 and holds 7. The min turns too large a skip into an empty stack.
    return CallStack(frames.begin() + std::min(skippedFrames + 1, count), frames.begin() + count);
}

std::string FrameToString(void* frame)
{
    Dl_info info{};
    if (dladdr(frame, &info) == 0 || !info.dli_fname)
        return {};
    if (info.dli_sname) {
        // The demangler returns a malloc'd buffer, hence std::free, or null for a name that is not
        // mangled, such as a C function's, which is then used as it stands.
        const std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
        return readable ? readable.get() : info.dli_sname;
    }
    return fmt::format("{}+{:#x}", std::filesystem::path(info.dli_fname).filename().string(),
                       static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase));
}

std::vector<std::string> StackToLines(const CallStack& stack)
{
    std::vector<std::string> lines;
    for (void* frame : stack) {
        if (std::string line = FrameToString(frame); !line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Tovrik::StackTraceUtilities
