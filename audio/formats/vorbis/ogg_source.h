#pragma once

#include "audio/formats/file_window.h"

#include <set>
#include <tremor/ivorbisfile.h>

namespace audio {

/// An Ogg file as Tremor reads it, through `callbacks` with this as the data source.
///
/// Tremor trusts a stream's headers, and searches for ever when a read fails or the pages are not
/// as it expects. So a read throws DecoderAbandoned through it when the storage fails, when it is
/// about to meet a stream with dangerous headers, and when a WorkLimit is reached.
class OggSource {
public:
    static const ov_callbacks callbacks;

    explicit OggSource(os::File& file);

private:
    std::size_t read(std::span<std::uint8_t> buffer);
    void seek(std::int64_t offset, int whence);

    std::span<const std::uint8_t> take(int offset, std::size_t most);
    void vet_stream_at(int offset);

    FileWindow window_;
    int position_;
    std::set<int> vetted_offsets_;
    std::int64_t setup_memory_ = 0;
};

} // namespace audio
