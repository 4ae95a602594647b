/*
 * Derives a row's names from its path, and defines the order of the list and which files belong in
 * it.
 */
#include "app/file_entry.h"

#include "base/liba/conversions.h"
#include "base/os/path.h"

namespace app {

// Each name is built from the one before, so display_name must stay declared ahead of
// canonical_name.
FileEntry::FileEntry(std::u16string_view full_path, Type entry_type)
    : path(os::remove_trailing_separator(full_path)),
      display_name(entry_type == Type::parent ? u"..." : os::get_file_name(full_path)),
      canonical_name(os::normalize_path(display_name)), type(entry_type) {}

bool FileEntry::operator<(const FileEntry& other) const {
    // A folder (2) precedes an audio file (4) whatever their names.
    return type != other.type ? type < other.type : canonical_path_less(*this, other);
}

bool canonical_path_less(const FileEntry& a, const FileEntry& b) {
    return a.canonical_name < b.canonical_name;
}

bool is_supported_audio_file(std::u16string_view path) {
    const std::u16string extension = liba::to_lower(os::get_extension(path));
    return extension == u"mp3" || extension == u"wav" || extension == u"ogg" || extension == u"mpc";
}

} // namespace app
