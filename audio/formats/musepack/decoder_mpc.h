#pragma once

#include "audio/formats/decoding_reader.h"
#include "audio/formats/musepack/mpc_layout.h"
#include "platform/closer.h"

#include <memory>
#include <mpc/mpcdec.h>

namespace audio {

/// Reads and decodes Musepack of stream versions 7 and 8 with libmpcdec, one frame of 1152 samples
/// at a time. The length of a cut-off file is that of the packets it holds.
class DecoderMPC final : public DecodingReader, liba::Nocopy {
public:
    explicit DecoderMPC(std::u16string_view path);

private:
    PCMData decode(int frames) override;
    bool seek_decoder(int frame) override;

    mpc_reader make_callbacks();
    int read_stream(std::span<std::uint8_t> buffer);

    FileWindow window_{file_};
    MPCLayout layout_;
    /// The library's place in what `layout_` shows it.
    int stream_position_ = 0;
    /// A frame that fails before this position is damaged, and after it just cut off.
    std::int64_t whole_length_ = 0;

    mpc_reader callbacks_ = make_callbacks();
    std::unique_ptr<mpc_demux, platform::Closer<mpc_demux_exit>> demux_;
};

} // namespace audio
