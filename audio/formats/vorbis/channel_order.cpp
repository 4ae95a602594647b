#include "audio/formats/vorbis/channel_order.h"

#include <algorithm>
#include <array>

namespace audio {
namespace {

constexpr int least_channels = 3;
constexpr int most_channels = 8;

/// For each number of channels, where Vorbis has each of ours. Beyond these it gives no order.
constexpr int sources[][most_channels] = {
    {0, 2, 1},          {0, 1, 2, 3},          {0, 2, 1, 3, 4},
    {0, 2, 1, 5, 3, 4}, {0, 2, 1, 6, 5, 3, 4}, {0, 2, 1, 7, 5, 6, 3, 4},
};

} // namespace

void reorder_vorbis_channels(PCMData& block) {
    const int channels = block.channels;
    if (channels < least_channels || channels > most_channels) return;

    for (auto rest = block.writable_samples(); !rest.empty(); rest = rest.subspan(channels)) {
        std::array<std::int16_t, most_channels> frame{};
        std::copy_n(rest.begin(), channels, frame.begin());
        for (int channel = 0; channel < channels; ++channel)
            rest[channel] = frame[sources[channels - least_channels][channel]];
    }
}

} // namespace audio
