/*
 * Walks through the chunks of a RIFF file by reading an id and a size, then seeking past the
 * content. The file's position is the only state between calls, so each call must start where a
 * chunk or field begins. The walk goes forward only: a chunk that was passed is not found by a
 * later search.
 */
#include "audio/formats/wav/riff.h"

#include "audio/formats/file_window.h"
#include "base/liba/byte_reader.h"

#include <algorithm>
#include <array>

namespace audio {
namespace {

/// A stretch of zeros reads as empty chunks, and a gigabyte of those would take minutes to walk.
constexpr int most_chunks = 10000;

bool can_be_in_id(std::uint8_t byte) {
    return byte >= ' ' && byte <= '~';
}

bool can_start_id(std::uint8_t byte) {
    return byte != ' ' && can_be_in_id(byte);
}

} // namespace

bool expect_chunk_id(os::File& file, std::string_view id) {
    std::array<std::uint8_t, 4> bytes{};
    return file.read(bytes) == std::ssize(bytes) && has_mark(bytes, id);
}

std::optional<std::uint32_t> read_u32(os::File& file) {
    std::array<std::uint8_t, 4> bytes{};
    if (file.read(bytes) != std::ssize(bytes)) return std::nullopt;
    return liba::ByteReader(bytes).u32();
}

std::optional<std::uint32_t> read_wave_signature(os::File& file) {
    if (!expect_chunk_id(file, "RIFF")) return std::nullopt;
    const auto size = read_u32(file);
    return expect_chunk_id(file, "WAVE") ? size : std::nullopt;
}

bool is_at_chunk(os::File& file) {
    // What a short read leaves at zero makes the test below fail, by an unreadable id or by an end
    // beyond the file.
    std::array<std::uint8_t, 8> bytes{};
    const int count = file.read(bytes);
    file.skip(-count);

    liba::ByteReader fields(bytes);
    return std::ranges::all_of(fields.take(4), can_be_in_id) &&
           std::int64_t{file.tell()} + std::ssize(bytes) + fields.u32() <= file.size();
}

bool skip_chunk(os::File& file, Chunk chunk) {
    // Compared in 64 bits, before the size is cast to int, where a huge one would turn negative.
    if (std::int64_t{chunk.offset} + chunk.size > file.size()) return false;
    const int end = chunk.offset + static_cast<int>(chunk.size);
    if (!file.seek(end)) return false;
    if (chunk.size % 2 == 0) return true;

    // An odd chunk should be followed by a pad byte, but not every writer adds one.
    std::array<std::uint8_t, 1> next{};
    // After 5 bytes at 100, a zero at 105 is taken as padding and the walk goes on at 106; a
    // letter there sends it back to 105. With no byte left the result is false.
    return file.read(next) == 1 && (!can_start_id(next[0]) || file.seek(end));
}

std::optional<Chunk> find_chunk(os::File& file, std::string_view id) {
    for (int count = 0; count < most_chunks; ++count) {
        const bool found = expect_chunk_id(file, id);
        // The size is read whether or not the id matched, since skipping needs it too.
        const auto size = read_u32(file);
        if (!size) break;
        const Chunk chunk{file.tell(), *size};
        if (found) return chunk;
        if (!skip_chunk(file, chunk)) break;
    }
    return std::nullopt;
}

} // namespace audio
