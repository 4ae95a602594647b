#pragma once

#include "base/liba/text_stream.h"
#include "base/os/file.h"

namespace os {

/// Writes UTF-16LE text, after a byte-order mark, to a new or emptied file. What cannot be
/// written is lost without a word.
class TextOStreamFile final : public liba::TextOStream {
public:
    explicit TextOStreamFile(std::u16string_view path);

    void write(std::u16string_view text) override;
    void flush() override { file_.flush(); }

private:
    File file_;
};

} // namespace os
