/*
 * Stands between the program and the file system calls listed at the end. Each WRAP line defines a
 * `__wrap_` function, which asks fails() whether to return its failure value with errno set to EIO
 * or to go on to the `__real_` function, the pair of names that the linker's --wrap option works
 * with. start() sets the shared atomics that fails() reads, and stop() switches the failing off
 * and reads the countdown.
 */
#include "tests/storage_faults/failing_calls.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

std::atomic<bool> armed = false;
std::atomic<bool> lasting = false;
std::atomic<int> calls_to_go = 0;
std::atomic<const char*> only_name = nullptr;

bool fails(const char* name) {
    // Calls of other names return here and so use up nothing of the countdown.
    if (!armed || (only_name && std::strcmp(name, only_name) != 0)) return false;
    // With `calls` at 2, the first two calls see 2 and 1 and succeed, and the third sees 0 and
    // fails. Later ones see negative numbers and fail only if the failure is lasting.
    const int before = calls_to_go--;
    if (before > 0 || (before < 0 && !lasting)) return false;
    errno = EIO;
    return true;
}

} // namespace

void test::FailingCalls::start(int calls, Duration duration, const char* only) {
    calls_to_go = calls;
    // Only the pointer is kept, so the name must outlive the failing, as a literal does.
    only_name = only;
    lasting = duration == Duration::from_then_on;
    // Set last, so that a call on another thread does not find it armed before the countdown and
    // name are in place.
    armed = true;
}

bool test::FailingCalls::stop() {
    armed = false;
    // The countdown passes below zero only by the call that saw 0, which is the first to fail.
    return calls_to_go < 0;
}

// Removing a file never fails here: no program could clean up after that.
#define WRAP(Result, name, parameters, arguments, failure)                                         \
    extern "C" Result __real_##name parameters;                                                    \
    extern "C" Result __wrap_##name parameters {                                                   \
        return fails(#name) ? failure : __real_##name arguments;                                   \
    }

// clang-format off
WRAP(int, open, (const char* path, int flags, mode_t mode), (path, flags, mode), -1)
WRAP(ssize_t, pread, (int file, void* bytes, size_t size, off_t at), (file, bytes, size, at), -1)
WRAP(ssize_t, pwrite, (int file, void* bytes, size_t size, off_t at), (file, bytes, size, at), -1)
WRAP(int, ftruncate, (int file, off_t size), (file, size), -1)
WRAP(int, renameat2, (int from_at, const char* from, int to_at, const char* to, unsigned flags),
     (from_at, from, to_at, to, flags), -1)
WRAP(int, fsync, (int file), (file), -1)
WRAP(int, rename, (const char* from, const char* to), (from, to), -1)
WRAP(int, mkdir, (const char* path, mode_t mode), (path, mode), -1)
WRAP(DIR*, opendir, (const char* path), (path), nullptr)
WRAP(int, fstat, (int file, struct stat* status), (file, status), -1)
WRAP(int, stat, (const char* path, struct stat* status), (path, status), -1)
WRAP(int, lstat, (const char* path, struct stat* status), (path, status), -1)
WRAP(int, statvfs, (const char* path, struct statvfs* status), (path, status), -1)
WRAP(int, statx, (int at, const char* path, int flags, unsigned mask, struct statx* status),
     (at, path, flags, mask, status), -1)
