#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace audio {

/// About how many bytes Tremor allocates by a setup header, the third packet of a stream.
struct SetupMemory {
    /// The codebooks, which it keeps while the file is open.
    std::int64_t tables = 0;
    /// What it builds for each decoder: the look-up tables of the floors and residues, and the
    /// codebooks for a while twice.
    std::int64_t decoding = 0;
};

/// Nothing when the header would make Tremor divide by zero, loop for ever, overflow the stack or
/// take far more memory than any encoder asks for. What Tremor refuses by itself may pass.
std::optional<SetupMemory> vet_vorbis_setup(std::span<const std::uint8_t> packet, int channels);

} // namespace audio
