#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The folders of this computer that make up the device's file system, as absolute paths.
struct StorageLayout {
    std::string store;      ///< `\`
    std::string card;       ///< `\Storage Card`, which is read-only
    std::string executable; ///< Its folder is `\Program Files\Chimeforge`.
};

/// Gives the device its file system for as long as it lives, making the store and its special
/// folders where they are missing. Without one, every file and registry operation fails.
/// Make it before, and destroy it after, every thread that uses files.
class Mounts {
public:
    explicit Mounts(StorageLayout layout);
    ~Mounts();
    Mounts(const Mounts&) = delete;
    Mounts& operator=(const Mounts&) = delete;

    /// False when the store could not be made.
    bool is_usable() const { return usable_; }
    /// Whether the store had no My Documents before.
    bool is_new() const { return new_; }

private:
    StorageLayout layout_;
    bool new_ = false;
    bool usable_ = false;
};

struct HostPath {
    std::string path;
    bool writable = false;
    /// The names of the mounts that appear directly inside this folder.
    std::vector<std::u16string_view> mount_points;
};

/// Where a device path lies on this computer, whether or not anything is there yet. Names match
/// without regard to case, an exact match first, and ".." stops at the device's root.
/// Nothing for an empty path and for one that no file here could have.
std::optional<HostPath> to_host_path(std::u16string_view device_path);

/// How often mounts have come or gone. A host path holds for as long as this stays the same.
int mount_changes();

/// The device path of the running program.
std::u16string module_path();

constexpr int CSIDL_PROGRAMS = 2;
constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_STARTUP = 7;
constexpr int CSIDL_STARTMENU = 11;
constexpr int CSIDL_WINDOWS = 36;
constexpr int CSIDL_PROGRAM_FILES = 38;

/// The device path of a special folder; empty for an unknown number. Needs no mounts.
std::u16string_view special_folder(int number);

} // namespace platform
