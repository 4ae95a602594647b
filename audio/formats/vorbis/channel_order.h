#pragma once

#include "audio/pipeline/blocks.h"

namespace audio {

/// Puts the channels of a 16-bit block from Vorbis's order into that of PCMData.
void reorder_vorbis_channels(PCMData& block);

} // namespace audio
