#include "base/liba/read_text.h"

#include "base/liba/byte_reader.h"
#include "base/liba/conversions.h"

#include <algorithm>

namespace liba {

std::variant<std::string, std::u16string> read_text_bytes(ResourceReader& reader, int maximum) {
    constexpr char16_t byte_order_mark = 0xFEFF;

    const int count = std::max(std::min(maximum, reader.size() - reader.tell()), 0);
    std::vector<std::uint8_t> bytes(count);
    if (reader.read(bytes) != count) return {};

    ByteReader units(bytes);
    if (count % 2 != 0 || units.u16() != byte_order_mark)
        return std::string(bytes.begin(), bytes.end());

    std::u16string text(units.remaining() / 2, u'\0');
    for (char16_t& unit : text)
        unit = units.u16();
    return text;
}

std::u16string read_text(ResourceReader& reader, int maximum) {
    auto text = read_text_bytes(reader, maximum);
    if (const auto* bytes = std::get_if<std::string>(&text)) return widen(*bytes);
    return std::get<std::u16string>(std::move(text));
}

} // namespace liba
