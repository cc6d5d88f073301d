#pragma once

#include <cerrno>

#include <sqlite3.h>

#include "engine/io/files.h"

// While it lives, each call that the settings database makes to the disk counts as a file operation, and fails as a
// broken disk would when it is the one that fails. The first `failures` reads at `failingRead`, or every one, fail
// too, as a network share that stops answering would: SQLite takes EIO for damage, and this for the disk's fault.
class FailingDatabaseDisk {
public:
    explicit FailingDatabaseDisk(off_t failingRead = -1, int failures = -1) {
        _failingRead = failingRead;
        _failuresLeft = failures;
        Wrap<&Open>("open");
        Wrap<&Read>("read");
        Wrap<&ReadAt>("pread");
        Wrap<&ReadAt>("pread64");
        Wrap<&Write>("write");
        Wrap<&WriteAt>("pwrite");
        Wrap<&WriteAt>("pwrite64");
        Wrap<&Truncate>("ftruncate");
        Wrap<&Unlink>("unlink");
    }
    ~FailingDatabaseDisk() { Disk()->xSetSystemCall(Disk(), nullptr, nullptr); }

private:
    template <auto Call>
    struct Original {
        static inline sqlite3_syscall_ptr call = nullptr;
    };

    static sqlite3_vfs* Disk() { return sqlite3_vfs_find(nullptr); }
    template <auto Call>
    static void Wrap(const char* name) {
        Original<Call>::call = Disk()->xGetSystemCall(Disk(), name);
        if (Original<Call>::call) Disk()->xSetSystemCall(Disk(), name, reinterpret_cast<sqlite3_syscall_ptr>(Call));
    }
    template <auto Call, typename... Args>
    static auto Pass(Args... args) {
        using Function = decltype(Call);
        if (Files::OperationFails()) {
            errno = EIO;
            return decltype(std::declval<Function>()(args...))(-1);
        }
        return reinterpret_cast<Function>(Original<Call>::call)(args...);
    }

    static int Open(const char* path, int flags, int mode) { return Pass<&Open>(path, flags, mode); }
    static ssize_t Read(int file, void* bytes, size_t size) { return Pass<&Read>(file, bytes, size); }
    static ssize_t ReadAt(int file, void* bytes, size_t size, off_t at) {
        if (at == _failingRead && _failuresLeft != 0) {
            if (_failuresLeft > 0) --_failuresLeft;
            errno = ETIMEDOUT;
            return -1;
        }
        return Pass<&ReadAt>(file, bytes, size, at);
    }
    static ssize_t Write(int file, const void* bytes, size_t size) { return Pass<&Write>(file, bytes, size); }
    static ssize_t WriteAt(int file, const void* bytes, size_t size, off_t at) {
        return Pass<&WriteAt>(file, bytes, size, at);
    }
    static int Truncate(int file, off_t size) { return Pass<&Truncate>(file, size); }
    static int Unlink(const char* path) { return Pass<&Unlink>(path); }

    static inline off_t _failingRead = -1;
    static inline int _failuresLeft = -1;
};
