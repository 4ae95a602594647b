#pragma once

#include "audio/formats/file_window.h"
#include "audio/formats/vorbis/vorbis_headers.h"

#include <map>
#include <set>
#include <tremor/ivorbisfile.h>

namespace audio {

/// An Ogg file as Tremor reads it, through `callbacks` with this as the data source.
///
/// Tremor trusts a stream's headers and the shape of its pages. So from wherever Tremor reads, this
/// finds the pages as libogg will find them, and shows Tremor only those that it accepts: every
/// other byte reads as zero, which libogg passes over. A stream whose headers are refused is never
/// whole for Tremor, which then gives up on it by itself.
///
/// A read throws DecoderAbandoned through Tremor when the storage fails or a WorkLimit is reached,
/// since Tremor takes no notice of a failed read and would search for ever.
class OggSource : liba::Nocopy {
public:
    static const ov_callbacks callbacks;

    explicit OggSource(os::File& file);
    ~OggSource();

private:
    /// Where the headers of a stream are being read, by its serial number.
    struct HeaderReading {
        int first_page_offset = 0;
        VorbisHeaders headers;
    };

    std::size_t read(std::span<std::uint8_t> buffer);
    void seek(std::int64_t offset, int whence);
    void find_next_stretch();
    bool shows(const ogg_page& page);
    bool shows_headers(const ogg_page& page);

    FileWindow window_;
    ogg_sync_state sync_{};
    int position_;
    /// How far the file has gone into the sync state.
    int fed_ = 0;
    /// From the position on to here lies a page to show, or else bytes that read as zero.
    int stretch_end_ = 0;
    std::vector<std::uint8_t> shown_page_;

    std::map<int, HeaderReading> readings_;
    /// The first pages of the streams whose headers were found safe.
    std::set<int> vetted_streams_;
    std::int64_t header_memory_ = 0;
};

} // namespace audio
