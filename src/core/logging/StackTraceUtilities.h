#pragma once

#include <string>
#include <vector>

namespace Tovrik {

/// Return addresses, innermost first. Capturing them is cheap; they are named only when rendered.
using CallStack = std::vector<void*>;

namespace StackTraceUtilities {

/// The caller's stack, without its innermost `skippedFrames`.
CallStack Capture(int skippedFrames = 0);

/// The function's name where its module exports it, otherwise "module+0xoffset", which `addr2line`
/// resolves. Empty for an address that belongs to no module.
std::string FrameToString(void* frame);

/// The text of every frame that has one.
std::vector<std::string> StackToLines(const CallStack& stack);

} // namespace StackTraceUtilities
} // namespace Tovrik
