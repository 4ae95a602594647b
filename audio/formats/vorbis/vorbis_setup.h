#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace audio {

/// About how many bytes Tremor would allocate to decode by a setup header, the third packet of a
/// stream. Nothing when the header would make it divide by zero, loop for ever, overflow the stack
/// or take far more memory than any encoder asks for. What Tremor refuses by itself may pass.
std::optional<std::int64_t> vet_vorbis_setup(std::span<const std::uint8_t> packet, int channels);

} // namespace audio
