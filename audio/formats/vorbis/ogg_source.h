#pragma once

#include "audio/formats/file_window.h"
#include "audio/formats/vorbis/vorbis_stream.h"

#include <map>
#include <optional>
#include <tremor/ivorbisfile.h>

namespace audio {

/// An Ogg file as Tremor reads it, through `callbacks` with this as the data source.
///
/// Tremor trusts a stream's headers and the shape of its pages. So from wherever Tremor reads, this
/// finds the pages as libogg will find them, and shows Tremor only those that it accepts: every
/// other byte reads as zero, which libogg passes over. Each stream is put together from the pages
/// shown as Tremor puts it together, by a VorbisStream. One that is not Vorbis is hidden whole,
/// and one whose headers are refused is never whole for Tremor, which then gives up on it.
///
/// A read throws DecoderAbandoned through Tremor when the storage fails or a WorkLimit is reached,
/// since Tremor takes no notice of a failed read and would search for ever.
class OggSource : liba::Nocopy {
public:
    static const ov_callbacks callbacks;

    explicit OggSource(os::File& file);
    ~OggSource();

private:
    /// What became of a stream, known by its serial number and the offset of its first page.
    struct Stream {
        bool is_hidden = false;
        std::int64_t longest_packet = 0;
    };
    using StreamKey = std::pair<int, int>;

    /// A stream as Tremor reads it since the last seek.
    struct Reading {
        Reading(StreamKey key, auto... stream) : key(key), stream(key.first, stream...) {}

        StreamKey key;
        VorbisStream stream;
    };

    /// What was found after a page of a stream on which no packet ends.
    struct Lookahead {
        int from = 0;
        /// Where a page ends a packet of the stream, or begins a stream, or the file ends.
        int to = 0;
        bool is_followed = false;
    };

    std::size_t read(std::span<std::uint8_t> buffer);
    void seek(std::int64_t offset, int whence);
    void find_next_stretch();
    bool feed(ogg_sync_state& sync, int& fed, int limit);
    template <typename Visit>
    void scan(int from, int until, Visit visit);
    int find_end();
    int shown_size() const { return end_.value_or(window_.size()); }
    bool shows(const ogg_page& page);
    bool is_followed(const ogg_page& page);
    bool shows_stream(const ogg_page& page);
    Reading* reading_for(const ogg_page& page);
    std::int64_t room_for(const Reading& reading) const;
    void settle(const Reading& reading);

    FileWindow window_;
    ogg_sync_state sync_{};
    int position_;
    /// How far the file has gone into the sync state.
    int fed_ = 0;
    /// From the position on to here lies a page to show, or else bytes that read as zero.
    int stretch_end_ = 0;
    std::vector<std::uint8_t> shown_page_;
    std::optional<int> end_;
    /// By serial number.
    std::map<int, Lookahead> lookaheads_;

    /// By serial number.
    std::map<int, Reading> readings_;
    std::map<StreamKey, Stream> streams_;
    int vetted_streams_ = 0;
    std::int64_t header_memory_ = 0;
};

} // namespace audio
