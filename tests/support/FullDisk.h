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

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace Tovrik {

/// Plays a disk that fills up, under every SQLite file that is opened while it lasts: from the chosen write
/// on, each write, truncation and flush fails as a full disk makes it fail. Files opened before go on as they
/// were.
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

    template <auto Method, class... Args>
    static int Fill(sqlite3_file* file, Args... args)
    {
        if (Of(file).Disk->IsFull())
            return SQLITE_FULL;
        return Forward<Method>(file, args...);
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
            errno = ENOSPC;
            return SQLITE_IOERR_SHMSIZE;
        }
        return Forward<&sqlite3_io_methods::xShmMap>(file, page, pageSize, extend, memory);
    }

    static constexpr sqlite3_io_methods METHODS = {
        1,
        Close,
        Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        Fill<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
        Fill<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        Fill<&sqlite3_io_methods::xSync, int>,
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

} // namespace Tovrik
