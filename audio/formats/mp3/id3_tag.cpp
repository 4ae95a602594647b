/*
 * Finds the ID3 tags at both ends of a file. For version 1, the last 1000 bytes are searched for
 * the mark, and the constructor then cuts the bytes after it into fields of fixed width. Version 2
 * tags are stepped over by their stated size, without reading what they hold.
 */
#include "audio/formats/mp3/id3_tag.h"

#include "base/liba/byte_reader.h"
#include "base/liba/conversions.h"

#include <algorithm>

namespace audio {
namespace {

// Strips zeros and spaces from the end first, then cuts at the first zero still there, so
// leftovers behind a terminator go too: "AB", a zero and "xy" give "AB".
std::u16string trimmed(std::span<const std::uint8_t> field) {
    std::string_view text = liba::as_text(field);
    while (text.ends_with('\0') || text.ends_with(' '))
        text.remove_suffix(1);
    return liba::widen(text.substr(0, text.find('\0')));
}

/// The whole size of the version 2 tag at the start of the bytes, or 0.
int id3v2_size(std::span<const std::uint8_t> bytes) {
    constexpr int header_size = 10;
    constexpr int has_footer = 0x10;
    if (bytes.size() < header_size || !has_mark(bytes, "ID3")) return 0;

    int size = 0;
    // Seven bits from each byte, highest first: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so the whole
    // tag has 267 bytes, or 277 with a footer.
    for (const std::uint8_t seven_bits : bytes.subspan(6, 4)) {
        if (seven_bits >= 0x80) return 0;
        size = size << 7 | seven_bits;
    }
    return header_size + size + (bytes[5] & has_footer ? header_size : 0);
}

} // namespace

ID3v1Tag::ID3v1Tag(std::u16string_view path) {
    os::File file(path, os::File::mode_read);
    const auto offset = find_id3v1_tag(file);
    std::array<std::uint8_t, 125> bytes{};
    // The 125 bytes are the tag's 128 without its mark. If fewer can be read, no field is filled
    // and `present` stays false.
    if (!offset || !file.seek(*offset) || file.read(bytes) != std::ssize(bytes)) return;

    liba::ByteReader fields(bytes);
    title = trimmed(fields.take(30));
    artist = trimmed(fields.take(30));
    album = trimmed(fields.take(30));
    year = trimmed(fields.take(4));
    const auto comment_bytes = fields.take(30);
    comment = trimmed(comment_bytes);
    // Version 1.1 ends the comment two bytes early, to make room for the track.
    if (comment_bytes[28] == 0) track = comment_bytes[29];
    genre = fields.u8();
    present = true;
}

std::optional<int> find_id3v1_tag(os::File& file) {
    constexpr std::string_view mark = "TAG";
    std::array<std::uint8_t, 1000> tail{};
    const int start = std::max<int>(file.size() - std::ssize(tail), 0);
    if (!file.seek(start)) return std::nullopt;

    const std::size_t found = liba::as_text(std::span(tail).first(file.read(tail))).rfind(mark);
    if (found == std::string_view::npos) return std::nullopt;
    return start + static_cast<int>(found + mark.size());
}

int skip_id3v2_tags(FileWindow& window) {
    int offset = 0;
    // A tag counts at least its 10 header bytes, so each round moves on. One that claims more than
    // the file has is cut to the file's end, where the view is empty and the loop stops.
    while (const int size = id3v2_size(window.from(offset)))
        offset += std::min(size, window.size() - offset);
    return offset;
}

} // namespace audio
