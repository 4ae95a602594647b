#include "base/os/file_info.h"

#include "base/os/path.h"
#include "platform/storage/folders.h"

namespace os {

using platform::EntryKind;

FileInfo::FileInfo(std::u16string_view file_path) : path(file_path) {
    constexpr std::chrono::local_days file_time_epoch(std::chrono::year(1601) / 1 / 1);
    constexpr std::uint64_t units_per_microsecond = 10;

    const auto status = platform::file_status(expand_macros(path), last_error);
    if (!status) return;
    attributes = (status->kind == EntryKind::folder ? attribute_directory : 0) |
                 (status->writable ? 0 : attribute_read_only);
    size = static_cast<std::uint32_t>(status->size);
    time.set((status->created - file_time_epoch).count() * units_per_microsecond);
}

bool FileInfo::remove() {
    const bool is_folder = exists() && (attributes & attribute_directory) != 0;
    last_error = platform::remove_entry(expand_macros(path),
                                        is_folder ? EntryKind::folder : EntryKind::file);
    return !last_error;
}

} // namespace os
