#pragma once

#include <string>
#include <string_view>

// Paths as text. Both '\' and '/' are separators, and a path may start with one of the macros
// %app_full_name%, %app_path%, %app_name%, %my_documents%, %windows%, %startup%, %programs%,
// %start_menu% and %program_files%.
namespace os {

/// Replaces a leading macro with its value, and every '/' with '\'.
std::u16string expand_macros(std::u16string_view path);
std::u16string expand_path(std::u16string_view path);

/// The position of the dot before the extension, or npos.
std::size_t find_extension(std::u16string_view path);
/// Without the dot.
std::u16string get_extension(std::u16string_view path);
std::u16string remove_extension(std::u16string_view path);

/// Removes one at most.
std::u16string remove_trailing_separator(std::u16string_view path);

/// Up to and including the last separator.
std::u16string get_directory(std::u16string_view path);
/// Like get_directory, but a trailing separator does not count.
std::u16string get_parent_directory(std::u16string_view path);
std::u16string get_file_name(std::u16string_view path);
std::u16string get_file_stem(std::u16string_view path);

std::u16string join_path(std::u16string_view directory, std::u16string_view name);

/// The form in which paths are compared: expanded, in lower case, less one trailing separator.
std::u16string normalize_path(std::u16string_view path);
bool is_same_path(std::u16string_view a, std::u16string_view b);
bool starts_with_path(std::u16string_view prefix, std::u16string_view path);

} // namespace os
