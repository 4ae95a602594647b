#pragma once

#include "base/os/file.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The chunks of a RIFF file. The functions work at the file's position, and move it.
namespace audio {

struct Chunk {
    int offset = 0; ///< Of the content.
    std::uint32_t size = 0;
};

/// Reads four bytes and tells whether they are that id.
bool expect_chunk_id(os::File& file, std::string_view id);

std::optional<std::uint32_t> read_u32(os::File& file);

/// Reads the start of a RIFF/WAVE file, up to its first chunk, and gives the RIFF size.
std::optional<std::uint32_t> read_wave_signature(os::File& file);

/// Whether a chunk with a readable id starts here and ends within the file. It does not move.
bool is_at_chunk(os::File& file);

/// Moves to what follows the chunk; false when the file ends before.
bool skip_chunk(os::File& file, Chunk chunk);

/// Walks forward to the next chunk with that id, and stops at its content.
std::optional<Chunk> find_chunk(os::File& file, std::string_view id);

} // namespace audio
