#include "base/os/text_stream_file.h"

#include <tuple>

namespace os {

TextOStreamFile::TextOStreamFile(std::u16string_view path) : file_(path, File::mode_create) {
    write(u"\uFEFF");
}

void TextOStreamFile::write(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * text.size());
    for (const char16_t unit : text) {
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    }
    std::ignore = file_.write(bytes);
}

} // namespace os
