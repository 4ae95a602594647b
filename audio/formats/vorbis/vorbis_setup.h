#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace audio {

/// What the identification header of the stream says.
struct VorbisFormat {
    int channels = 0;
    int short_block = 0;
    int long_block = 0;
};

/// At least as many bytes of the heap as Tremor takes by a setup header, the third packet of a
/// stream, counted as glibc's allocator on a 64-bit machine takes them.
struct SetupMemory {
    /// What it keeps while the file is open: what it unpacked of the header, or the decoding
    /// tables of the codebooks that replace that part once the stream has been played.
    std::int64_t tables = 0;
    /// The most that it adds while it plays the stream: the look-up tables of the floors and
    /// residues and the samples and words of its blocks, or while it builds the codebooks' tables,
    /// what it has of them and of their workings besides.
    std::int64_t decoding = 0;
};

/// Nothing when the header would make Tremor divide by zero, loop for ever, overflow the stack or
/// take far more memory than any encoder asks for. What Tremor refuses by itself may pass.
std::optional<SetupMemory> vet_vorbis_setup(std::span<const std::uint8_t> packet,
                                            const VorbisFormat& format);

} // namespace audio
