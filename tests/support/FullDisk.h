#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/TemporaryFolder.h"

namespace Tovrik {

/// Plays a disk that fills up, under every SQLite file that is opened while it lasts: from the chosen write
/// on, each write, truncation and flush fails as a full disk makes it fail. Files opened before go on as they
/// were. It can also play a disk that the system makes read-only after an error, which refuses the writes of
/// the files that are open already as well as the opening of others.
class FullDisk {
public:
    FullDisk()
    {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "tovrik-full-disk";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = Open;
        vfs.pAppData = this;
        sqlite3_vfs_register(&vfs, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }

    /// The write with this number, counted from now, is the first that finds no room.
    void FillAfter(int writes)
    {
        written = 0;
        room = writes;
        refusal = SQLITE_FULL;
    }
    /// From now on each write fails as on a disk made read-only; the files themselves are left to the caller
    /// to refuse, by making their folder read-only.
    void MakeReadOnly()
    {
        written = 0;
        room = 0;
        refusal = SQLITE_IOERR;
        refusalError = EROFS;
    }
    /// From now on each write fails as on a disk that fails, with an error that names no cause that the
    /// player could mend.
    void Fail()
    {
        MakeReadOnly();
        refusalError = EIO;
    }
    void MakeRoom() { room.reset(); }
    /// How many writes were tried since `FillAfter`.
    int Written() const { return written; }

    /// Reads a value of the preferences past this disk, as the next run of the game would.
    std::optional<std::string> Stored(const std::filesystem::path& file, const std::string& key) const
    {
        sqlite3* db = nullptr;
        std::optional<std::string> value;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, real->zName) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?", -1, &select, nullptr);
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (select && sqlite3_step(select) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            sqlite3_finalize(select);
        }
        sqlite3_close(db);
        return value;
    }

private:
    struct File {
        sqlite3_file Base;
        FullDisk* Disk;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

    bool IsFull() { return room && written++ >= *room; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        File& wrapped = Of(file);
        wrapped.Disk = disk;
        std::memset(wrapped.Real(), 0, disk->real->szOsFile);
        const int status = disk->real->xOpen(disk->real, name, wrapped.Real(), flags, outFlags);
        // A database in WAL mode needs the shared memory of the later versions.
        const sqlite3_io_methods* methods = wrapped.Real()->pMethods;
        wrapped.Base.pMethods = !methods ? nullptr : methods->iVersion >= 3 ? &METHODS_WITH_WAL : &METHODS;
        return status;
    }

    template <auto Method, class... Args>
    static int Forward(sqlite3_file* file, Args... args)
    {
        sqlite3_file* real = Of(file).Real();
        return (real->pMethods->*Method)(real, args...);
    }

    /// `ioError` is what SQLite's own files give for the system's refusal of this method.
    template <auto Method, int ioError, class... Args>
    static int Fill(sqlite3_file* file, Args... args)
    {
        FullDisk& disk = *Of(file).Disk;
        if (!disk.IsFull())
            return Forward<Method>(file, args...);
        if (disk.refusal == SQLITE_FULL)
            return SQLITE_FULL;
        errno = disk.refusalError;
        return ioError;
    }

    static int Close(sqlite3_file* file) { return Forward<&sqlite3_io_methods::xClose>(file); }

    /// Growing the shared memory of a database in WAL mode writes to its file, which a full disk refuses
    /// as it refuses the system's own write.
    static int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory)
    {
        const int status = Forward<&sqlite3_io_methods::xShmMap>(file, page, pageSize, 0, memory);
        if (status != SQLITE_OK || *memory || !extend)
            return status;
        if (Of(file).Disk->IsFull()) {
            errno = Of(file).Disk->refusal == SQLITE_FULL ? ENOSPC : Of(file).Disk->refusalError;
            return SQLITE_IOERR_SHMSIZE;
        }
        return Forward<&sqlite3_io_methods::xShmMap>(file, page, pageSize, extend, memory);
    }

    static constexpr sqlite3_io_methods METHODS = {
        1,
        Close,
        Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        Fill<&sqlite3_io_methods::xWrite, SQLITE_IOERR_WRITE, const void*, int, sqlite3_int64>,
        Fill<&sqlite3_io_methods::xTruncate, SQLITE_IOERR_TRUNCATE, sqlite3_int64>,
        Fill<&sqlite3_io_methods::xSync, SQLITE_IOERR_FSYNC, int>,
        Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        Forward<&sqlite3_io_methods::xLock, int>,
        Forward<&sqlite3_io_methods::xUnlock, int>,
        Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
        Forward<&sqlite3_io_methods::xFileControl, int, void*>,
        [](sqlite3_file* file) { return Forward<&sqlite3_io_methods::xSectorSize>(file); },
        [](sqlite3_file* file) { return Forward<&sqlite3_io_methods::xDeviceCharacteristics>(file); },
    };
    static constexpr sqlite3_io_methods METHODS_WITH_WAL = {
        3,
        METHODS.xClose,
        METHODS.xRead,
        METHODS.xWrite,
        METHODS.xTruncate,
        METHODS.xSync,
        METHODS.xFileSize,
        METHODS.xLock,
        METHODS.xUnlock,
        METHODS.xCheckReservedLock,
        METHODS.xFileControl,
        METHODS.xSectorSize,
        METHODS.xDeviceCharacteristics,
        ShmMap,
        Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
        [](sqlite3_file* file) {
            sqlite3_file* real = Of(file).Real();
            real->pMethods->xShmBarrier(real);
        },
        Forward<&sqlite3_io_methods::xShmUnmap, int>,
        Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    std::optional<int> room;
    int written = 0;
    /// SQLITE_FULL, or SQLITE_IOERR for a disk made read-only or one that fails.
    int refusal = SQLITE_FULL;
    /// The system's error of an SQLITE_IOERR.
    int refusalError = EROFS;
};

/// A disk of its own, small and nearly full, in the place of a folder: a memory-backed file system mounted
/// there for as long as it lasts, with a file that takes all of its room but what the test leaves. Mounting
/// needs the right to, as root has; `IsMounted` says whether it was given.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path folder, std::uintmax_t size = 32 << 20)
        : folder(std::move(folder))
    {
        const std::string options = "size=" + std::to_string(size) + ",mode=0700";
        mounted = ::mount("tovrik-small-disk", this->folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    /// Whatever still has a file open there keeps it until it closes it.
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return mounted; }

    /// As a disk is often made after an error. A disk with a file open for writing cannot be; returns whether
    /// it was.
    bool MakeReadOnly(bool readOnly = true)
    {
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) ==
               0;
    }

    /// Fills it until no more than this much room is left.
    void Leave(std::uintmax_t room)
    {
        const std::uintmax_t free = Room();
        if (free <= room)
            return;
        std::ofstream filler(folder / ".filler", std::ios::app | std::ios::binary);
        const std::string block(1 << 16, 'f');
        for (std::uintmax_t left = free - room; left > 0;) {
            const std::uintmax_t part = std::min<std::uintmax_t>(left, block.size());
            filler.write(block.data(), static_cast<std::streamsize>(part));
            left -= part;
        }
    }

    std::uintmax_t Room() const
    {
        struct statvfs disk {};
        ::statvfs(folder.c_str(), &disk);
        return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
    }

private:
    std::filesystem::path folder;
    bool mounted = false;
};

/// A real disk of its own, in a file, mounted in the place of a folder for as long as it lasts, which the
/// system makes read-only at its first error, as it makes a disk that fails: from then on the files that are
/// open refuse their writes as well, though the rights still say that they may be written, and the system may
/// not even call the disk read-only. Making it needs the right to mount, as root has, a loop device,
/// mkfs.ext4 and the system's trigger of errors, which a container may keep from its programs; `IsMounted`
/// says whether it was made. A test that is killed takes it away too, and its loop device and file with it.
class FaultyDisk {
public:
    /// Why a test that needs one skips where none can be made.
    static constexpr const char* NEEDS =
        "a disk that fails needs the right to mount one, a loop device, mkfs.ext4 and a writable "
        "/sys/fs/ext4 to give it an error";

    explicit FaultyDisk(std::filesystem::path folder) : folder(std::move(folder))
    {
        Watch();
        const std::string image = (scratch.Path() / "disk.ext4").string();
        const int file = ::open(image.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        const bool sized = file >= 0 && ::ftruncate(file, 32 << 20) == 0;
        if (file >= 0)
            ::close(file);
        mounted = sized && Run({"mkfs.ext4", "-q", "-F", image}) &&
                  Run({"mount", "-o", "loop,errors=remount-ro", image, this->folder.string()});
        if (!mounted)
            return;
        ::chmod(this->folder.c_str(), 0700);
        // Where the system keeps its trigger from this test, the disk could never fail.
        trigger = Trigger();
        if (trigger.empty() || ::access(trigger.c_str(), W_OK) != 0) {
            ::umount2(this->folder.c_str(), MNT_DETACH);
            mounted = false;
        }
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    /// Whatever still has a file open there keeps it until it closes it.
    ~FaultyDisk()
    {
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
        if (watcher >= 0) {
            (void)!::send(watcher, "done\n", 5, MSG_NOSIGNAL);
            ::close(watcher);
        }
    }

    bool IsMounted() const { return mounted; }

    /// Has the system find an error on the disk, which it then makes read-only; returns whether it did.
    bool MakeAnError()
    {
        if (!mounted)
            return false;
        const int file = ::open(trigger.c_str(), O_WRONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        const bool told = ::write(file, "test\n", 5) == 5;
        ::close(file);
        const int probe = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (probe >= 0)
            ::close(probe);
        return told && probe < 0 && errno == EROFS;
    }

private:
    /// The file of the system's that gives the mounted disk an error.
    std::filesystem::path Trigger() const
    {
        struct stat status {};
        if (::stat(folder.c_str(), &status) != 0)
            return {};
        std::error_code unknown;
        const std::filesystem::path device =
            std::filesystem::read_symlink("/sys/dev/block/" + std::to_string(major(status.st_dev)) + ":" +
                                              std::to_string(minor(status.st_dev)),
                                          unknown);
        if (device.empty())
            return {};
        return std::filesystem::path("/sys/fs/ext4") / device.filename() / "trigger_fs_error";
    }

    /// A test that is killed runs no destructor, and its mount would outlive it, holding a loop device and
    /// the disk's file. A watcher of its own, which leaves the test's tree of processes and its session so
    /// that what kills the test, or all of its group, does not reach it, takes them away once the test is
    /// gone, unless told that it has done so.
    void Watch()
    {
        // A socket rather than a pipe, so that telling a watcher that has gone raises no signal.
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return;
        Run({"sh", "-c", "(read -r word <&3; [ \"$word\" = done ] || { umount -l \"$1\"; rm -rf \"$2\"; }) &",
             "sh", folder.string(), scratch.Path().string()},
            ends[0]);
        ::close(ends[0]);
        watcher = ends[1];
    }

    /// Runs a program of the system with these arguments, saying nothing, and with `given` as its descriptor
    /// 3, in a session of its own, if there is one; returns whether it succeeded.
    static bool Run(std::vector<std::string> arguments, int given = -1)
    {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        if (given >= 0) {
            posix_spawn_file_actions_adddup2(&actions, given, 3);
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        }
        pid_t child = 0;
        const bool started = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ) == 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        return started && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    TemporaryFolder scratch;
    std::filesystem::path folder;
    std::filesystem::path trigger;
    bool mounted = false;
    /// Our end of the watcher's socket; the watcher learns of the test's end as this closes with it.
    int watcher = -1;
};

} // namespace Tovrik
