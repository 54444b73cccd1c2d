/*
 * Puts the wrong kind of thing in the place of a file or folder, and makes folders read-only by
 * mounting them over themselves. Each function throws when the system refuses. `OwnMounts` has to
 * come before the first `MakeReadOnly` of a process, or the mount would reach beyond it.
 */
#include "drive/Spoil.h"

#include "engine/Files.h"

#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace Tovrik {
namespace {

void MakeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero: of the 108 bytes on Linux, 107 can be used.
    if (path.native().size() >= sizeof(address.sun_path))
        throw std::system_error(std::make_error_code(std::errc::filename_too_long), path.string());
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = descriptor >= 0 &&
                       bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // Kept before `close`, which may overwrite it. Closing leaves the socket's name in the folder.
    const int error = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (!bound)
        throw std::system_error(error, std::generic_category(), path.string());
}

} // namespace

void Spoil(const std::filesystem::path& path, std::string_view kind)
{
    // Clears the place first, with all that a folder holds, since a link or a socket cannot be
    // made over something else.
    std::filesystem::remove_all(path);
    if (kind == "folder")
        std::filesystem::create_directories(path);
    else if (kind == "file")
        Files::Write(path, "spoilt\n", Files::Flush::No);
    else if (kind == "link")
        std::filesystem::create_symlink(path.parent_path() / "gone" / path.filename(), path);
    else if (kind == "socket")
        MakeSocket(path);
    else if (kind == "link-to-folder" || kind == "link-to-file") {
        const std::filesystem::path target = path.string() + ".target";
        // One may be left from an earlier spoiling.
        std::filesystem::remove_all(target);
        if (kind == "link-to-folder")
            std::filesystem::create_directories(target);
        else
            Files::Write(target, "spoilt\n", Files::Flush::No);
        std::filesystem::create_symlink(target, path);
    } else
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), std::string(kind));
}

void OwnMounts()
{
    // A new namespace still passes mounts on to the one it was copied from until they are made
    // private.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "mounts of the journey's own");
}

void MakeReadOnly(const std::filesystem::path& folder, bool readOnly)
{
    const std::string path = std::filesystem::absolute(folder).string();
    // Linux ignores the read-only flag when a bind mount is first made, so it takes a second call.
    // The way back detaches the mount even while files in it are open.
    const bool made =
        readOnly ? ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                       ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
                 : ::umount2(path.c_str(), MNT_DETACH) == 0;
    if (!made)
        throw std::system_error(errno, std::generic_category(), "a read-only " + path);
}

} // namespace Tovrik
