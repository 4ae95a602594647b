/*
 * Answers for free space and makes folders through the platform layer, after expanding a path
 * macro.
 */
#include "base/os/file_system.h"

#include "base/os/path.h"
#include "platform/storage/folders.h"

namespace os {

double get_free_space(std::u16string_view path) {
    return static_cast<double>(platform::free_space(expand_path(path)).value_or(0));
}

void create_directories(std::u16string_view path) {
    create_directory_tree(expand_path(path));
}

void create_directory_tree(std::u16string_view path) {
    // Each parent is shorter, so the recursion ends here; `\a\b` makes `\a` first.
    if (path.empty()) return;
    create_directory_tree(get_parent_directory(path));
    platform::create_folder(remove_trailing_separator(path));
}

} // namespace os
