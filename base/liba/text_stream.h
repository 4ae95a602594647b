#pragma once

#include <string_view>

namespace liba {

/// Somewhere to write wide text to.
class TextOStream {
public:
    virtual ~TextOStream() = default;

    virtual void write(std::u16string_view text) = 0;
    virtual void flush() = 0;
};

/// Discards everything.
class TextOStreamEmpty final : public TextOStream {
public:
    void write(std::u16string_view) override {}
    void flush() override {}
};

/// Each is one write. 8-bit text is taken to be in the ANSI code page.
TextOStream& operator<<(TextOStream& stream, std::u16string_view text);
TextOStream& operator<<(TextOStream& stream, std::string_view text);
TextOStream& operator<<(TextOStream& stream, int number);
TextOStream& operator<<(TextOStream& stream, long number);
TextOStream& operator<<(TextOStream& stream, double number);

} // namespace liba
