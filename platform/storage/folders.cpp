/*
 * Lists, describes, creates and removes entries under the device's paths, which to_host_path
 * translates into paths of this computer. The result also tells whether the place is writable and
 * which mounts appear in the folder. Creating and removing share change(), which refuses read-only
 * places before it calls the system. file_status tries the path as it stands and turns to
 * find_names only for wildcards.
 */
#include "platform/storage/folders.h"

#include "platform/closer.h"
#include "platform/storage/mounts.h"
#include "platform/text/unicode.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace {

class Mask {
public:
    // "*.*" has to match names without a dot too, so it becomes a plain star. The mask is lowered
    // once here, each name when it is compared.
    explicit Mask(std::u16string_view mask) : mask_(mask == u"*.*" ? u"*" : to_lower(mask)) {}

    bool matches(std::u16string_view name) const {
        return mask_ == u"*" || matches_lower_case(to_lower(name));
    }

private:
    // Only the latest star is ever tried again, so no mask takes more than quadratic time.
    bool matches_lower_case(std::u16string_view name) const {
        // At the end of the mask, mask_[next] is the string's closing null, which equals no
        // character of a file name. A name that is longer than its mask thus goes back to the star
        // or fails.
        std::size_t next = 0;
        std::size_t star = mask_.npos;
        std::size_t star_end = 0;
        for (std::size_t at = 0; at < name.size();) {
            if (mask_[next] == u'*') {
                star = next++;
                star_end = at;
            } else if (mask_[next] == u'?' || mask_[next] == name[at]) {
                ++next;
                ++at;
            } else if (star != mask_.npos) {
                // The star takes one more character and the rest of the mask starts over. With
                // "a*b" and "acbb" it grows from nothing to "c" and then "cb", after which the b
                // meets the last letter.
                next = star + 1;
                at = ++star_end;
            } else {
                return false;
            }
        }
        // What is left of the mask may only be stars: "a*" matches "a", but "a?" does not.
        return mask_.find_first_not_of(u'*', next) == mask_.npos;
    }

    std::u16string mask_;
};

// Pipes, sockets and devices have no kind, which keeps them out of listings and statuses.
std::optional<EntryKind> kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::file;
    if (S_ISDIR(mode)) return EntryKind::folder;
    return std::nullopt;
}

/// Most file systems give the kind with the name, which spares a call for each entry.
std::optional<EntryKind> kind_of(DIR* folder, const dirent& entry) {
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return kind_of(DTTOIF(entry.d_type));
    // fstatat follows links here, so a link counts as what it points to, and a dangling one has no
    // kind.
    struct stat status {};
    if (fstatat(dirfd(folder), entry.d_name, &status, 0) != 0) return std::nullopt;
    return kind_of(status.st_mode);
}

// Without a separator npos + 1 wraps to 0, and the whole path is the last name.
std::size_t start_of_last_name(std::u16string_view path) {
    return path.find_last_of(u"\\/") + 1;
}

// Call this straight after the failure, before another call can change errno.
std::error_code last_error() {
    return {errno, std::generic_category()};
}

auto local_time_of(const statx_timestamp& stamp) {
    using namespace std::chrono;
    const std::time_t utc = stamp.tv_sec;
    std::tm parts{};
    localtime_r(&utc, &parts);
    // The offset is the one in force at that very time, so summer and winter stamps each get their
    // own: at one hour east of UTC, 3600 seconds are added.
    return local_seconds(seconds(utc + parts.tm_gmtoff)) + microseconds(stamp.tv_nsec / 1000);
}

std::optional<FileStatus> exact_status(std::u16string_view path, std::error_code& error) {
    // Set in advance for a path that leads nowhere on the host and for an entry that is neither
    // file nor folder. Only success clears it.
    error = make_error_code(std::errc::no_such_file_or_directory);
    const auto host = to_host_path(path);
    if (!host) return std::nullopt;

    struct statx status {};
    if (statx(AT_FDCWD, host->path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) {
        error = last_error();
        return std::nullopt;
    }
    const auto kind = kind_of(status.stx_mode);
    if (!kind) return std::nullopt;

    error.clear();
    // A folder's size is given as 0. Where the file system records no time of birth, the last
    // modification stands in for it.
    return FileStatus{
        .kind = *kind,
        .writable = host->writable && (status.stx_mode & S_IWUSR) != 0,
        .size = *kind == EntryKind::file ? status.stx_size : 0,
        .created =
            local_time_of(status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime),
    };
}

std::error_code change(std::u16string_view path, int (*operation)(const char*)) {
    const auto host = to_host_path(path);
    if (!host) return make_error_code(std::errc::no_such_file_or_directory);
    if (!host->writable) return make_error_code(std::errc::read_only_file_system);
    return operation(host->path.c_str()) == 0 ? std::error_code() : last_error();
}

} // namespace

std::vector<std::u16string> find_names(std::u16string_view pattern, EntryKind kind) {
    const std::size_t mask_start = start_of_last_name(pattern);
    // A pattern without a folder searches the root.
    const auto folder = to_host_path(mask_start == 0 ? u"\\" : pattern.substr(0, mask_start));
    if (!folder) return {};
    const Mask mask(pattern.substr(mask_start));
    // A mount hides a host folder or file of the same name, which would otherwise be listed though
    // the path leads to the mount.
    const auto is_behind_mount = [&](std::u16string_view name) {
        return std::ranges::any_of(folder->mount_points,
                                   [&](auto mount) { return equal_ignoring_case(mount, name); });
    };

    std::vector<std::u16string> names;
    for (const std::u16string_view mount : folder->mount_points)
        if (kind == EntryKind::folder && mask.matches(mount)) names.emplace_back(mount);

    const std::unique_ptr<DIR, Closer<closedir>> listing(opendir(folder->path.c_str()));
    // The mounts exist apart from the host's folder, so they are returned even when it can't be
    // opened.
    if (!listing) return names;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view bytes = entry->d_name;
        // A backslash separates names on the device, so a host name that contains one could not be
        // reached.
        if (bytes.starts_with('.') || bytes.find('\\') != bytes.npos) continue;
        if (kind_of(listing.get(), *entry) != kind) continue;
        auto name = from_utf8(bytes);
        if (name && mask.matches(*name) && !is_behind_mount(*name))
            names.push_back(std::move(*name));
    }
    return names;
}

std::optional<FileStatus> file_status(std::u16string_view path, std::error_code& error) {
    if (auto status = exact_status(path, error)) return status;

    const std::size_t name_start = start_of_last_name(path);
    if (path.find_first_of(u"*?", name_start) == path.npos) return std::nullopt;
    // Files go before folders, and the first name in the listing's order wins.
    for (const EntryKind kind : {EntryKind::file, EntryKind::folder})
        if (const auto names = find_names(path, kind); !names.empty())
            return exact_status(std::u16string(path.substr(0, name_start)) + names.front(), error);
    return std::nullopt;
}

NameState name_state(std::u16string_view path) {
    const auto host = to_host_path(path);
    if (!host) return NameState::free;
    struct stat status {};
    if (lstat(host->path.c_str(), &status) == 0) return NameState::taken;
    // Other failures, such as a missing parent folder, also count as free; they show up when
    // something is created.
    return errno == ENAMETOOLONG ? NameState::too_long : NameState::free;
}

std::error_code create_folder(std::u16string_view path) {
    return change(path, [](const char* folder) { return mkdir(folder, 0777); });
}

std::error_code remove_entry(std::u16string_view path, EntryKind kind) {
    return change(path, kind == EntryKind::folder ? rmdir : unlink);
}

std::optional<std::uint64_t> free_space(std::u16string_view path) {
    const auto host = to_host_path(path);
    struct statvfs volume {};
    if (!host || statvfs(host->path.c_str(), &volume) != 0) return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 are 4096000 bytes. A read-only
    // place has 0 bytes to offer, while a failed query gives no value.
    return host->writable ? std::uint64_t{volume.f_bavail} * volume.f_frsize : 0;
}

} // namespace platform
