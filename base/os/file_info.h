#pragma once

#include "base/os/date_time.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace os {

/// A snapshot of what lies at a path. A path with wildcards describes its first match.
struct FileInfo {
    static constexpr int not_found = -1;
    static constexpr int attribute_read_only = 0x01;
    static constexpr int attribute_directory = 0x10;

    explicit FileInfo(std::u16string_view file_path);

    bool exists() const { return attributes != not_found; }

    /// Deletes the file, or the folder when it is empty. Only `last_error` is updated.
    bool remove();

    std::u16string path; ///< As given.
    int attributes = not_found;
    std::error_code last_error;
    std::uint32_t size = 0; ///< The low 32 bits.
    DateTime time;          ///< Of the creation, in local time.
};

} // namespace os
