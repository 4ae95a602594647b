/*
 * Gives a file a hidden name beside its final one and moves it there when asked. The constructor
 * first clears the folder of drafts that nobody holds locked, then picks a random name. Both ways
 * to publish go through move() and differ only in the system call they pass; the destructor
 * removes whatever still has the draft's name.
 */
#include "platform/storage/draft.h"

#include "platform/closer.h"
#include "platform/storage/folders.h"
#include "platform/storage/internal/descriptor.h"
#include "platform/storage/mounts.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// The leading dot keeps drafts out of what find_names lists.
constexpr std::string_view name_start = ".chimeforge-draft-";

void remove_leftovers(std::u16string_view folder_path) {
    const auto host = to_host_path(folder_path);
    if (!host || !host->writable) return;
    const std::unique_ptr<DIR, Closer<closedir>> listing(opendir(host->path.c_str()));
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        if (!std::string_view(entry->d_name).starts_with(name_start)) continue;
        const int folder = dirfd(listing.get());
        // O_NONBLOCK keeps a pipe of that name from stalling the sweep, and O_NOFOLLOW makes a
        // symbolic link fail to open, so it stays.
        const Descriptor file(
            openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // Whoever has a file open for writing holds its lock.
        if (file && flock(file.get(), LOCK_SH | LOCK_NB) == 0) unlinkat(folder, entry->d_name, 0);
    }
}

int rename_without_replacing(const char* from, const char* to) {
    // After link() the file has both names, and the destructor then takes away only the draft's.
    const int result = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
    // File systems on a network lack that flag, and a second link replaces nothing either.
    return result != 0 && errno == EINVAL ? link(from, to) : result;
}

} // namespace

// For "\a\b.txt" the folder is "\a\". Without a separator, npos + 1 wraps to 0 and the folder part
// is empty.
Draft::Draft(std::u16string_view final_path)
    : final_path_(final_path), path_(final_path.substr(0, final_path.find_last_of(u"\\/") + 1)) {
    remove_leftovers(path_);
    std::random_device random;
    const std::string name =
        std::string(name_start) + std::to_string(std::uint64_t{random()} << 32 | random());
    path_.append(name.begin(), name.end());
}

Draft::~Draft() {
    remove_entry(path_, EntryKind::file);
}

bool Draft::publish() const {
    return move(rename_without_replacing);
}

bool Draft::publish_over() const {
    return move(std::rename);
}

bool Draft::move(int (*operation)(const char*, const char*)) const {
    const auto from = to_host_path(path_);
    const auto to = to_host_path(final_path_);
    return from && to && to->writable && operation(from->path.c_str(), to->path.c_str()) == 0;
}

} // namespace platform
