#include "base/liba/text_stream.h"

#include "base/liba/conversions.h"

namespace liba {

TextOStream& operator<<(TextOStream& stream, std::u16string_view text) {
    stream.write(text);
    return stream;
}

TextOStream& operator<<(TextOStream& stream, std::string_view text) {
    return stream << widen(text);
}

TextOStream& operator<<(TextOStream& stream, int number) {
    return stream << format_number(number);
}

TextOStream& operator<<(TextOStream& stream, long number) {
    return stream << format_number(number);
}

TextOStream& operator<<(TextOStream& stream, double number) {
    return stream << format_number(number);
}

} // namespace liba
