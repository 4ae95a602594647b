#pragma once

#include "audio/formats/decoding_reader.h"
#include "audio/formats/vorbis/ogg_source.h"

namespace audio {

/// Reads and decodes Ogg Vorbis with Tremor, stepping over holes in the stream. In a chain of
/// streams the first gives the reader's format, while each block carries that of its own.
class DecoderVorbis final : public DecodingReader, liba::Nocopy {
public:
    explicit DecoderVorbis(std::u16string_view path);
    ~DecoderVorbis() override;

private:
    bool open();
    std::int64_t played_length(int stream);
    PCMData decode(int frames) override;
    bool seek_decoder(int frame) override;
    PCMData read_bytes(int count);
    std::optional<std::int64_t> count_after_hole();
    void take_position_from_tremor();

    OggSource source_{file_};
    OggVorbis_File state_{};
};

} // namespace audio
