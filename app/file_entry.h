#pragma once

#include <string>
#include <string_view>

namespace app {

/// One row of the file list.
struct FileEntry {
    /// In the order in which they are listed.
    enum class Type { none = 0, parent = 1, folder = 2, audio_file = 4 };

    FileEntry() = default;
    FileEntry(std::u16string_view full_path, Type entry_type);

    /// By type, then by name.
    bool operator<(const FileEntry& other) const;

    std::u16string path; ///< Without a trailing separator.
    std::u16string display_name;
    std::u16string canonical_name; ///< Worked out once, since a sort compares each name many times.
    Type type = Type::none;
};

/// Orders by character code, without regard to case.
bool canonical_path_less(const FileEntry& a, const FileEntry& b);

/// Goes by the extension.
bool is_supported_audio_file(std::u16string_view path);

} // namespace app
