/*
 * Renders scores to WAV files from the command line. Each score is read in full before its first
 * sound is rendered, so a notation mistake stops it before any of its files are written. Failures
 * reach main as exceptions.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>

#include "synth/Recording.h"

namespace {

namespace fs = std::filesystem;
using namespace Tovrik::Synth;

void RenderScore(const fs::path& score, const fs::path& folder, bool report)
{
    std::ifstream text(score);
    if (!text)
        throw std::runtime_error("cannot be read");
    for (const Sound& sound : ReadScore(text)) {
        const Recording recording = Render(sound);
        const fs::path path = folder / (sound.Path + ".wav");
        // The sound's path may itself contain folders, and opening an ofstream creates none.
        fs::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        recording.Write(file);
        // Flushing here exposes write errors that the destructor would swallow, such as a full
        // disk.
        if (!file.flush())
            throw std::runtime_error("unable to write " + path.string());
        if (report)
            std::printf("%-40s %7.2f s  loudness %5.1f dB  peak %5.1f dB\n", sound.Path.c_str(),
                        recording.Seconds(), recording.Loudness(LoudnessWindow(sound)), recording.Peak());
    }
}

} // namespace

int main(int count, char** words)
{
    const bool report = count > 1 && std::string_view(words[1]) == "--report";
    // For "--report out a.txt", skipping two words leaves out at index 0 and a.txt after it.
    const auto arguments = std::span(words, count).subspan(report ? 2 : 1);
    if (arguments.size() < 2) {
        std::fputs("Usage: tovrik-synth [--report] OUTPUT-FOLDER SCORE...\n", stderr);
        return 2;
    }
    for (const char* score : arguments.subspan(1)) {
        try {
            RenderScore(score, arguments[0], report);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", score, error.what());
            // Later scores are not attempted; files already written stay.
            return 1;
        }
    }
}
