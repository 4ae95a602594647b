/*
 * Turns the four bytes that start a frame into plain values and works out the frame's length,
 * which tells where the next header is due. is_mp3_header comes first and turns away the layer,
 * bit rate and sample rate codes that have no table entry, so parse_mp3_header can index the
 * tables without further checks.
 */
#include "audio/formats/mp3/mp3_header.h"

namespace audio {
namespace {

// A run of bits within the header. For 0xFFFB9064, bitrate_index shifts by 12 and keeps four bits,
// which gives 9.
struct Field {
    int lowest_bit;
    int width;

    int of(std::uint32_t header) const {
        return static_cast<int>(header >> lowest_bit) & ((1 << width) - 1);
    }
};

// Eleven bits and not twelve, because the next one is the upper bit of the version, which is 0 for
// MPEG-2.5.
constexpr Field sync{21, 11};
constexpr Field version_code{19, 2};
constexpr Field layer_code{17, 2};
constexpr Field bitrate_index{12, 4};
constexpr Field rate_index{10, 2};
constexpr Field padding{9, 1};
constexpr Field mode{6, 2};

constexpr int single_channel_mode = 3;
constexpr int versions[] = {3, 3, 2, 1};

/// In kbit/s, for each layer.
constexpr int mpeg1_bitrates[3][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
};
constexpr int mpeg2_bitrates[3][15] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};

/// For each version.
constexpr int sample_rates[3][3] = {
    {44100, 48000, 32000},
    {22050, 24000, 16000},
    {11025, 12000, 8000},
};

// Layer 3 has half as many samples per frame in MPEG-2 and 2.5 as in MPEG-1.
int samples_per_frame(int version, int layer) {
    if (layer == 1) return 384;
    return layer == 3 && version != 1 ? 576 : 1152;
}

} // namespace

bool is_mp3_header(std::uint32_t header) {
    // Bit rate index 0 means free format, which states no rate to compute a length from, and 15
    // lies outside the tables.
    return sync.of(header) == 0x7FF && layer_code.of(header) != 0 &&
           bitrate_index.of(header) != 0 && bitrate_index.of(header) != 15 &&
           rate_index.of(header) != 3;
}

std::optional<MP3Header> parse_mp3_header(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    std::uint32_t bits = 0;
    for (const std::uint8_t byte : bytes.first(4))
        bits = bits << 8 | byte;
    if (!is_mp3_header(bits)) return std::nullopt;

    MP3Header header;
    header.version = versions[version_code.of(bits)];
    // The codes run backwards: 3 is layer 1, and 1 is layer 3.
    header.layer = 4 - layer_code.of(bits);
    header.channels = mode.of(bits) == single_channel_mode ? 1 : 2;
    header.sample_rate = sample_rates[header.version - 1][rate_index.of(bits)];
    const auto& bitrates = header.version == 1 ? mpeg1_bitrates : mpeg2_bitrates;
    header.kilobits_per_second = bitrates[header.layer - 1][bitrate_index.of(bits)];
    header.samples_per_frame = samples_per_frame(header.version, header.layer);

    // A frame is a whole number of slots, and padding adds one.
    const int slot_bytes = header.layer == 1 ? 4 : 1;
    const int bytes_per_second = header.kilobits_per_second * 125;
    // Rounds down to whole slots before padding is added. Layer 3 at 128 kbit/s and 44100 Hz gives
    // 1152 * 16000 / 44100 = 417 bytes, or 418 with padding. Layer 1 at 384 kbit/s gives 96 *
    // 48000 / 44100 = 104 slots, which are 416 bytes.
    const int slots = header.samples_per_frame / slot_bytes * bytes_per_second / header.sample_rate;
    header.frame_length = (slots + padding.of(bits)) * slot_bytes;
    return header;
}

} // namespace audio
