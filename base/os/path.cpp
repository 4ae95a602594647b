/*
 * Works on path text alone; nothing here checks that a path exists. expand_macros swaps a leading
 * macro for its value, and the functions that cut a path share file_name_start, which tells where
 * the last name begins. Comparison goes through normalize_path, so that two spellings of one path
 * meet in the same text.
 */
#include "base/os/path.h"

#include "base/liba/conversions.h"
#include "base/os/special_folders.h"

#include <algorithm>

namespace os {
namespace {

struct Macro {
    std::u16string_view name;
    std::u16string (*value)();
};

// Holds functions rather than values, so the folder strings are read only when a macro is
// expanded. No name is the start of another, so the order does not matter.
constexpr Macro macros[] = {
    {u"%app_full_name%", get_module_file_name},
    {u"%app_path%",
     [] { return remove_trailing_separator(get_directory(get_module_file_name())); }},
    {u"%app_name%", [] { return get_file_name(get_module_file_name()); }},
    {u"%my_documents%", [] { return folder_my_documents; }},
    {u"%windows%", [] { return folder_windows; }},
    {u"%startup%", [] { return folder_startup; }},
    {u"%programs%", [] { return folder_programs; }},
    {u"%start_menu%", [] { return folder_start_menu; }},
    {u"%program_files%", [] { return folder_program_files; }},
};

bool is_separator(char16_t character) {
    return character == u'\\' || character == u'/';
}

std::size_t file_name_start(std::u16string_view path) {
    // Counts the characters up to and including the last separator: 3 for `\a\b`, 0 when there is
    // none.
    return path.rend() - std::find_if(path.rbegin(), path.rend(), is_separator);
}

std::u16string_view without_trailing_separator(std::u16string_view path) {
    if (!path.empty() && is_separator(path.back())) path.remove_suffix(1);
    return path;
}

} // namespace

std::u16string expand_macros(std::u16string_view path) {
    std::u16string expanded;
    const auto* macro = std::ranges::find_if(
        macros, [&](const Macro& each) { return path.starts_with(each.name); });
    if (macro != std::end(macros)) {
        expanded = macro->value();
        path.remove_prefix(macro->name.size());
    }
    expanded += path;
    // Only the part after the macro is changed; the value stays as it came.
    std::replace(expanded.end() - std::ssize(path), expanded.end(), u'/', u'\\');
    return expanded;
}

std::u16string expand_path(std::u16string_view path) {
    return expand_macros(path);
}

std::size_t find_extension(std::u16string_view path) {
    const std::size_t dot = path.rfind(u'.');
    // A dot in a folder's name does not count: in `a.b\c` the dot is at 1 and the name starts at
    // 4. Without a dot, npos passes the test and is returned.
    return dot >= file_name_start(path) ? dot : path.npos;
}

std::u16string get_extension(std::u16string_view path) {
    const std::size_t dot = find_extension(path);
    return dot == path.npos ? std::u16string() : std::u16string(path.substr(dot + 1));
}

std::u16string remove_extension(std::u16string_view path) {
    // With npos, substr keeps the whole path.
    return std::u16string(path.substr(0, find_extension(path)));
}

std::u16string remove_trailing_separator(std::u16string_view path) {
    return std::u16string(without_trailing_separator(path));
}

std::u16string get_directory(std::u16string_view path) {
    return std::u16string(path.substr(0, file_name_start(path)));
}

std::u16string get_parent_directory(std::u16string_view path) {
    return get_directory(without_trailing_separator(path));
}

std::u16string get_file_name(std::u16string_view path) {
    return std::u16string(path.substr(file_name_start(path)));
}

std::u16string get_file_stem(std::u16string_view path) {
    return remove_extension(get_file_name(path));
}

std::u16string join_path(std::u16string_view directory, std::u16string_view name) {
    std::u16string path;
    path.reserve(directory.size() + 1 + name.size());
    // An empty directory adds no separator, so the name stays relative; `\` and `a` give `\a`.
    if (!directory.empty()) path.append(without_trailing_separator(directory)).append(u"\\");
    path += name;
    return path;
}

std::u16string normalize_path(std::u16string_view path) {
    // Expansion comes first, as a macro's value may itself end in a separator.
    return liba::to_lower(without_trailing_separator(expand_macros(path)));
}

bool is_same_path(std::u16string_view a, std::u16string_view b) {
    return normalize_path(a) == normalize_path(b);
}

bool starts_with_path(std::u16string_view prefix, std::u16string_view path) {
    return is_same_path(prefix, path.substr(0, prefix.size()));
}

} // namespace os
