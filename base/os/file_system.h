#pragma once

#include <string_view>

namespace os {

/// The bytes that can still be written to the path's volume; 0 when that cannot be learnt.
double get_free_space(std::u16string_view path);

/// Makes a folder with its missing parents. Failures are ignored.
void create_directories(std::u16string_view path);
/// The same for a path without a macro.
void create_directory_tree(std::u16string_view path);

} // namespace os
