/*
 * Resolves each folder from one of two roots: the override in `dataDir`, or an XDG variable with a
 * fallback below HOME. Player folders are worked out anew on each call, so a changed override
 * takes effect at once.
 */
#include "engine/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Tovrik::Folders {
namespace {

namespace fs = std::filesystem;

fs::path dataDir;

fs::path Created(fs::path folder)
{
    // True only when a folder was really made, so the permissions of one that was already there
    // stay as they are.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

/// Makes a folder that the game plays without, and says where it is even where it cannot be made.
fs::path MadeIfItCanBe(fs::path folder)
{
    std::error_code refused;
    if (fs::create_directories(folder, refused))
        fs::permissions(folder, fs::perms::owner_all, refused);
    return folder;
}

fs::path XdgFolder(const char* variable, const char* belowHome)
{
    // The XDG rules have a relative path ignored.
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute())
        return fs::path(value) / "tovrik";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("There is no home folder to keep the game in. Name one with --data-dir.");
    return fs::path(home) / belowHome / "tovrik";
}

} // namespace

void UseDataDir(const fs::path& folder)
{
    // Made absolute now, so that a later change of the working directory does not move it.
    dataDir = folder.empty() ? folder : fs::absolute(folder);
}

fs::path Data()
{
    return Created(dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : dataDir);
}

fs::path Cache()
{
    return MadeIfItCanBe(CachePlace());
}

fs::path State()
{
    return MadeIfItCanBe(StatePlace());
}

fs::path CachePlace()
{
    return dataDir.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : Data() / "cache";
}

fs::path StatePlace()
{
    return dataDir.empty() ? XdgFolder("XDG_STATE_HOME", ".local/state") : Data() / "state";
}

fs::path Share()
{
    // The first parent drops the program's name, the second its folder: `/opt/x/bin/game` gives
    // `/opt/x/share/tovrik`.
    static const fs::path share =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tovrik";
    return share;
}

fs::path Resources()
{
    return Share() / "resources";
}

} // namespace Tovrik::Folders
