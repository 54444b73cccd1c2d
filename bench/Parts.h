#pragma once

#include <filesystem>
#include <string>

namespace Tovrik::Bench {

/// Runs one part of the bench in this process, for the bench's parent process, which reads the lines that
/// begin "bench: " from standard output. Returns the exit status.
///
/// - prepare: makes the player in the folder a late one.
/// - start: prints "bench: playable" once the game's first playable frame is shown, then quits.
/// - frames: the main screen's frames, the slowest frame after opening each window and modal, and the
///   processor time visible and minimised.
/// - rest, still: the processor time of the whole process over ten seconds left alone on the engine's own
///   loop, on the main screen and on the researchers' gallery, and the frames drawn meanwhile.
/// - leak: resident memory after 5 and after 50 reboots.
/// - code: see `MeasureCode`.
int RunPart(const std::string& part, const std::filesystem::path& dataDirectory);

} // namespace Tovrik::Bench
