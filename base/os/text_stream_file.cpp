/*
 * Encodes text to bytes and writes them to the file, dropping the result.
 */
#include "base/os/text_stream_file.h"

#include "platform/storage/byte_writer.h"

#include <tuple>

namespace os {

TextOStreamFile::TextOStreamFile(std::u16string_view path) : file_(path, File::mode_create) {
    // file_ is constructed by now, so the mark comes first.
    write(u"\uFEFF");
}

void TextOStreamFile::write(std::u16string_view text) {
    platform::ByteWriter out;
    out.units(text);
    std::ignore = file_.write(out.bytes);
}

} // namespace os
