#pragma once

#include "audio/formats/decoding_reader.h"
#include "audio/formats/vorbis/ogg_source.h"

#include <vector>

namespace audio {

/// Reads and decodes Ogg Vorbis with Tremor, stepping over holes in the stream. In a chain of
/// streams the first gives the reader's format, while each block carries that of its own. The
/// position is the song's time, which is Tremor's count where the granules are sound.
class DecoderVorbis final : public DecodingReader, liba::Nocopy {
public:
    explicit DecoderVorbis(std::u16string_view path);
    ~DecoderVorbis() override;

    /// Where Tremor's count of frames and the position part, as Tremor's goes back at a stream
    /// again of a serial number: from `count` on, the position is Tremor's count and the shift, in
    /// the stream, whose pages Tremor reads from the offset on. The page there has the checksum.
    struct Turn {
        int count = 0;
        std::int64_t shift = 0;
        int stream = 0;
        std::int64_t offset = 0;
        std::uint32_t checksum = 0;
    };

private:
    bool open();
    void count_what_streams_play();
    void take_what_was_learnt();
    PCMData decode(int frames) override;
    bool seek_decoder(int frame) override;
    PCMData read_bytes(int count);
    std::optional<std::int64_t> count_after_hole();
    std::int64_t told() const;
    void take_position_from_tremor();
    void learn_turn(int frames);
    Turn turn_at(int count) const;

    OggSource source_{file_};
    OggVorbis_File state_{};
    const std::u16string path_;
    /// By their counts.
    std::vector<Turn> turns_;
    int learnt_length_ = 0;
    /// The position less Tremor's count, in the turn that holds the position.
    std::int64_t shift_ = 0;
    /// Where the sound after the last hole begins, until Tremor takes a granule again: the position
    /// there, and the offset of the page after the hole.
    struct Hole {
        int count = 0;
        std::int64_t offset = 0;
        std::uint32_t checksum = 0;
    };
    std::optional<Hole> hole_;
    bool has_taken_granule_ = false;
};

} // namespace audio
