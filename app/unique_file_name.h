#pragma once

#include <string>
#include <string_view>

namespace app {

/// "folder/prefix001.extension", numbered one higher than any file of that prefix in the folder.
/// Nothing lies at that path yet. A name too long for the folder loses the characters before the
/// prefix's last.
std::u16string make_unique_file_name(std::u16string_view folder, std::u16string_view prefix,
                                     std::u16string_view extension);

} // namespace app
