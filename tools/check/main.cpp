#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "check/GameData.h"
#include "content/Packer.h"
#include "engine/Folders.h"

int main(int argc, char** argv)
{
    using namespace Tovrik;

    std::filesystem::path content = "content";
    std::filesystem::path generated = Folders::Share().parent_path().parent_path() / "generated-content";
    std::filesystem::path share = Folders::Share();

    CLI::App app("Packs and checks Tovrik's content.", "tovrik-content");
    app.require_subcommand(1);
    CLI::App* pack = app.add_subcommand("pack", "Write the packaged resources and the served files");
    CLI::App* check = app.add_subcommand("check", "Report every mistake in the content");
    pack->add_option("--out", share, "The share folder to write")->capture_default_str();
    for (CLI::App* command : {pack, check}) {
        command->add_option("DIR", content, "The content folder")->capture_default_str();
        command->add_option("--generated", generated, "The content that the build made")
            ->capture_default_str();
    }
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector roots{content};
        if (std::filesystem::exists(generated))
            roots.push_back(generated);
        const std::vector<std::string> problems =
            *pack ? Content::Pack(roots, share) : Content::CheckEverything(roots);
        for (const std::string& problem : problems)
            fmt::print(stderr, "{}\n", problem);
        return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tovrik-content: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
