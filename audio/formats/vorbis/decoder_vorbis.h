#pragma once

#include "audio/formats/decoding_reader.h"

#include <tremor/ivorbisfile.h>

namespace audio {

/// Reads and decodes Ogg Vorbis with Tremor, stepping over holes in the stream. In a chain of
/// streams the first gives the reader's format, while each block carries that of its own.
class DecoderVorbis final : public DecodingReader, liba::Nocopy {
public:
    explicit DecoderVorbis(std::u16string_view path);
    ~DecoderVorbis() override;

private:
    PCMData decode(int frames) override;
    bool seek_decoder(int frame) override;
    void update_position();

    OggVorbis_File state_{};
};

} // namespace audio
