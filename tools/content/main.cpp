#include <fmt/format.h>

#include "content/Packer.h"

/// The build's packing step: `tovrik-content pack` without the wait for the game to compile.
int main(int argc, char** argv)
{
    if (argc != 4) {
        fmt::print(stderr, "Usage: tovrik-pack CONTENT GENERATED SHARE\n");
        return EXIT_FAILURE;
    }
    try {
        const auto blockers = Tovrik::Content::Pack({argv[1], argv[2]}, argv[3]);
        for (const std::string& blocker : blockers)
            fmt::print(stderr, "{}\n", blocker);
        return blockers.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tovrik-pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
