#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

enum class EntryKind { file, folder };

/// The names of a folder's files or sub-folders, unsorted. The last name of `pattern` is a mask in
/// which '*' stands for any run of characters and '?' for one; case does not matter. Dot files
/// and names that the device could not use are left out.
std::vector<std::u16string> find_names(std::u16string_view pattern, EntryKind kind);

struct FileStatus {
    EntryKind kind = EntryKind::file;
    bool writable = false;
    std::uint64_t size = 0;
    std::chrono::local_time<std::chrono::microseconds> created;
};

/// Describes what lies at a path, or else the first match of its wildcards.
std::optional<FileStatus> file_status(std::u16string_view path, std::error_code& error);

enum class NameState { free, taken, too_long };

/// Whether something new could have that path. Even a dangling link takes a name.
NameState name_state(std::u16string_view path);

std::error_code create_folder(std::u16string_view path);
/// A folder must be empty.
std::error_code remove_entry(std::u16string_view path, EntryKind kind);

/// The bytes that the program may still write to the path's volume.
std::optional<std::uint64_t> free_space(std::u16string_view path);

} // namespace platform
