#include "audio/formats/vorbis/decoder_vorbis.h"

#include "audio/formats/vorbis/channel_order.h"
#include "audio/formats/vorbis/played_end.h"
#include "audio/formats/vorbis/vorbis_chain.h"
#include "audio/pipeline/work_limit.h"

#include <climits>
#include <deque>
#include <functional>

namespace audio {
namespace {

constexpr int all_streams = -1;
constexpr int current_stream = -1;
constexpr int largest_read_frames = 8192;
/// One frame of the most channels that the next stream of a chain could have.
constexpr int smallest_read_bytes = 255 * 2;
/// How far back from a stream's end Tremor reads to find its last page.
constexpr int end_chunk = 65535;

/// Tremor's counts can be any number at all.
std::int64_t sum(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) return a > 0 ? INT64_MAX : INT64_MIN;
    return result;
}

std::int64_t difference(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return a >= 0 ? INT64_MAX : INT64_MIN;
    return result;
}

/// What playing has found of the files that Tremor counts otherwise, for as long as the program
/// runs, so that a cut finds its marks where the preview heard them: where Tremor's count turns,
/// and how long a file plays. By path and size, for the files played last.
struct Learnt {
    std::pair<std::u16string, int> file;
    std::vector<DecoderVorbis::Turn> turns;
    int length = 0;
};
using Files = std::deque<Learnt>;
constexpr std::size_t files_kept = 16;

void use_learnt(const std::function<void(Files&)>& use) {
    static liba::CriticalSection lock;
    static Files files;
    const liba::Lock locked(lock);
    use(files);
}

} // namespace

DecoderVorbis::DecoderVorbis(std::u16string_view path) : DecodingReader(path), path_(path) {
    if (!open()) return;
    // Tremor's opening has read as much: the last pages of each stream. A limit reached here would
    // leave the file failed under a reader that Tremor has opened.
    {
        const WorkLimit::Pause pause;
        count_what_streams_play();
        take_what_was_learnt();
    }
    const vorbis_info& first = *ov_info(&state_, 0);
    channels_ = first.channels;
    sample_rate_ = truncate(first.rate);
    // Tremor would divide by the milliseconds.
    if (ov_time_total(&state_, all_streams) > 0)
        bitrate_ = truncate(ov_bitrate(&state_, all_streams));
    accept_file(std::max<std::int64_t>(ov_pcm_total(&state_, all_streams), learnt_length_));
    take_position_from_tremor();
}

DecoderVorbis::~DecoderVorbis() {
    if (is_valid() && !turns_.empty()) {
        use_learnt([&](Files& files) {
            std::erase_if(files, [&](const Learnt& known) { return known.file.first == path_; });
            files.push_front({{path_, file_.size()}, turns_, length_units()});
            if (files.size() > files_kept) files.pop_back();
        });
    }
    ov_clear(&state_);
}

/// Tremor opens the file only once its opening has been gone through without it. It must then read
/// just what was read there, so it parses only the headers that were vetted, and so it does no
/// more work than was done there, without a limit.
bool DecoderVorbis::open() {
    auto chain = VorbisChain::search(source_);
    if (!chain) return false;
    source_.repeat_recorded_reads();
    {
        const WorkLimit::Pause pause;
        if (ov_open_callbacks(&source_, &state_, nullptr, 0, OggSource::callbacks) != 0)
            return false;
    }
    if (!source_.end_recorded_reads()) return false;
    source_.limit_packets(std::move(chain->longest_packets));
    // Tremor opens a chain at its second stream. From the first byte on, it plays the first stream
    // even where its granules leave it no length. It takes a failed read on the way for the end.
    return (ov_streams(&state_) == 1 || ov_raw_seek(&state_, 0) == 0) && !source_.has_failed();
}

/// Unless the file has changed since, as the pages where Tremor's count turns tell.
void DecoderVorbis::take_what_was_learnt() {
    Learnt learnt;
    use_learnt([&](Files& files) {
        const auto known = std::ranges::find(files, std::pair(path_, file_.size()), &Learnt::file);
        if (known != files.end()) learnt = *known;
    });
    if (std::ranges::all_of(learnt.turns, [&](const Turn& turn) {
            return turn.count >= 0 && turn.stream >= 0 && turn.stream < ov_streams(&state_) &&
                   turn.offset >= state_.offsets[turn.stream] && turn.offset < state_.end &&
                   source_.checksum_at(turn.offset) == turn.checksum;
        })) {
        turns_ = std::move(learnt.turns);
        learnt_length_ = learnt.length;
    }
}

/// The last pages of each stream are read, those of streams close together in one pass.
void DecoderVorbis::count_what_streams_play() {
    const int streams = static_cast<int>(ov_streams(&state_));
    // Tremor's end of the last stream is where its last page begins.
    const auto end = [&](int stream) {
        return stream + 1 < streams ? state_.offsets[stream + 1] : INT64_MAX;
    };
    const auto begin = [&](int stream) {
        return std::max(state_.dataoffsets[stream], state_.offsets[stream + 1] - end_chunk);
    };
    std::optional<PlayedEnd> played;
    int stream = 0;
    const auto start = [&](int next) {
        if (played) {
            std::int64_t& length = state_.pcmlengths[stream * 2 + 1];
            length = played->length(state_.pcmlengths[stream * 2], length);
        }
        stream = next;
        if (stream < streams)
            played.emplace(*ov_info(&state_, stream), static_cast<int>(state_.serialnos[stream]));
    };
    start(0);
    while (stream < streams) {
        int last = stream;
        while (last + 1 < streams && begin(last + 1) <= end(last))
            ++last;
        source_.scan(begin(stream), end(last), [&](ogg_page& page, std::int64_t offset) {
            while (stream < last && offset >= end(stream))
                start(stream + 1);
            if (offset >= begin(stream) &&
                static_cast<ogg_uint32_t>(ogg_page_serialno(&page)) == state_.serialnos[stream])
                played->take(page);
        });
        while (stream <= last)
            start(stream + 1);
    }
}

PCMData DecoderVorbis::decode(int frames) {
    const int room = std::min(frames, largest_read_frames) * channels_ * 2;
    return read_bytes(std::max(room, smallest_read_bytes));
}

// Tremor's own searches for a frame assume a sound file: one ends on a page that it has read before
// it looked further. So the place to start from is found on what Tremor is shown, and Tremor goes
// there as at the end of its opening, then decodes on to the frame. After a page, it drops the
// packet that goes on from it, and the first that it decodes gives no sound: so the page is one
// that ends two half blocks before the frame.
bool DecoderVorbis::seek_decoder(int frame) {
    const Turn turn = turn_at(frame);
    const std::int64_t told = difference(frame, turn.shift);
    // The stream that holds the frame, and what Tremor counts before it. Tremor's lengths of the
    // streams can add up to more than any number.
    int stream = turn.stream;
    std::int64_t before = 0;
    for (int earlier = 0; earlier < stream; ++earlier)
        before = sum(before, std::max<std::int64_t>(ov_pcm_total(&state_, earlier), 0));
    for (const int last = static_cast<int>(ov_streams(&state_)) - 1; stream < last; ++stream) {
        const std::int64_t length = std::max<std::int64_t>(ov_pcm_total(&state_, stream), 0);
        if (difference(told, before) < length) break;
        before = sum(before, length);
    }
    // Tremor counts a stream's frames from its first granule.
    const std::int64_t into = std::max<std::int64_t>(difference(told, before), 0);
    const std::int64_t first = state_.pcmlengths[stream * 2];
    const std::int64_t granule = sum(first, into);
    const int long_block = vorbis_info_blocksize(ov_info(&state_, stream), 1);
    const std::int64_t begin = stream == turn.stream ? turn.offset : state_.dataoffsets[stream];
    const auto place =
        source_.place_before(static_cast<int>(state_.serialnos[stream]), granule - long_block,
                             begin, state_.offsets[stream + 1]);
    if (ov_raw_seek(&state_, place.value_or(begin)) != 0) throw DecoderAbandoned{};
    shift_ = turn.shift;
    hole_.reset();
    has_taken_granule_ = false;
    take_position_from_tremor();
    while (position_ < frame) {
        const int frame_size = ov_info(&state_, current_stream)->channels * 2;
        const int frames = std::min(frame - position_, largest_read_frames);
        if (read_bytes(frames * frame_size).buffer.empty()) break;
    }
    return true;
}

/// The last turn at or before the count, or else Tremor's own count from the start.
DecoderVorbis::Turn DecoderVorbis::turn_at(int count) const {
    const auto after = std::ranges::upper_bound(turns_, count, {}, &Turn::count);
    return after == turns_.begin() ? Turn{.offset = state_.dataoffsets[0]} : *std::prev(after);
}

/// The position moves on by the frames decoded, and past a hole, where libogg dropped a page, by
/// what the granules say was dropped. Where the granules are sound, it is then Tremor's own count
/// from the first frame after the hole on, and so what a seek there finds. Where Tremor's count
/// goes back, as at a stream again of a serial number, or jumps where nothing was dropped, the
/// frames decoded count. Where Tremor decodes more than it counted, the length grows.
PCMData DecoderVorbis::read_bytes(int count) {
    liba::SharedBuffer buffer(count);
    auto* const bytes = reinterpret_cast<char*>(buffer.get_writable_data().data());

    const std::int64_t tremors_before = ov_pcm_tell(&state_);
    int stream = 0;
    long result = OV_HOLE;
    std::optional<Hole> hole;
    std::optional<std::int64_t> resumed;
    while (result == OV_HOLE) {
        if (WorkLimit::is_reached()) throw DecoderAbandoned{};
        result = ov_read(&state_, bytes, count, &stream);
        if (result != OV_HOLE) continue;
        hole = Hole{.offset = source_.last_page_offset(), .checksum = source_.last_page_checksum()};
        if (const auto told = count_after_hole()) resumed = sum(*told, shift_);
    }
    // Tremor leaves its decoder half made after an error: its codebooks, for one. A failed read
    // ends the file for Tremor.
    if (result < 0 || source_.has_failed()) throw DecoderAbandoned{};
    if (result == 0) return {};

    const vorbis_info& info = *ov_info(&state_, stream);
    PCMData pcm{{buffer, 0, static_cast<int>(result)}, info.channels, 16, truncate(info.rate)};
    reorder_vorbis_channels(pcm);
    std::int64_t next = std::int64_t{position_} + pcm.frames();
    // Never back, nor past the length.
    if (resumed) {
        const std::int64_t after_hole = sum(*resumed, pcm.frames());
        if (after_hole > next && after_hole <= length_units()) next = after_hole;
    }
    position_ = static_cast<int>(std::min<std::int64_t>(next, INT_MAX));
    extend_length(position_);
    if (hole) {
        hole->count = position_ - pcm.frames();
        hole_ = hole;
    }
    if (ov_pcm_tell(&state_) != sum(tremors_before, pcm.frames())) {
        has_taken_granule_ = true;
        learn_turn(pcm.frames());
    }
    return pcm;
}

/// Where Tremor has taken a granule, and its count is not the position less the shift that holds,
/// the count turns: after the last hole, if there was one since Tremor last took a granule, else
/// with the frames just decoded.
void DecoderVorbis::learn_turn(int frames) {
    const Hole from = std::exchange(hole_, {}).value_or(
        Hole{position_ - frames, source_.last_page_offset(), source_.last_page_checksum()});
    const std::int64_t told = this->told();
    if (difference(position_, told) == shift_) return;
    shift_ = difference(position_, told);
    // Played again, a turn is found again.
    if (turn_at(from.count).shift == shift_) return;
    const Turn turn{from.count, shift_, state_.current_link, from.offset, from.checksum};
    turns_.insert(std::ranges::upper_bound(turns_, turn.count, {}, &Turn::count), turn);
}

/// Where the sound that Tremor decodes after a hole begins, by the granule of the page after it:
/// as Tremor counts that granule, less what the page's packets give, the first of them lapped with
/// the block before the hole. Tremor's own count is that by the end of the page.
std::optional<std::int64_t> DecoderVorbis::count_after_hole() {
    auto page = source_.last_page_read();
    if (!page || ogg_page_granulepos(&*page) < 0) return {};
    const int link = state_.current_link;
    vorbis_info* const info = ov_info(&state_, link);
    ogg_stream_state packets;
    ogg_stream_init(&packets, ogg_page_serialno(&*page));
    ogg_stream_reset(&packets);
    ogg_stream_pagein(&packets, &*page);
    // After a seek, the first block gives no sound.
    long last_block = state_.vd.pcm_returned < 0 ? 0 : vorbis_info_blocksize(info, state_.vd.W);
    std::int64_t given = 0;
    for (ogg_packet packet; ogg_stream_packetout(&packets, &packet) > 0;) {
        const long block = std::max(vorbis_packet_blocksize(info, &packet), 0L);
        if (last_block && block) given += (last_block + block) / 4;
        last_block = block;
    }
    ogg_stream_clear(&packets);

    std::int64_t granule = std::max<std::int64_t>(
        difference(ogg_page_granulepos(&*page), state_.pcmlengths[link * 2]), 0);
    for (int before = 0; before < link; ++before)
        granule = sum(granule, state_.pcmlengths[before * 2 + 1]);
    return difference(granule, given);
}

/// Tremor's count, as a seek sets it. Once decoding has taken a granule, Tremor counts the first
/// stream from the frame of its first granule, which can be any number at all.
std::int64_t DecoderVorbis::told() const {
    const std::int64_t count = ov_pcm_tell(const_cast<OggVorbis_File*>(&state_));
    return has_taken_granule_ && state_.current_link == 0 ? difference(count, state_.pcmlengths[0])
                                                          : count;
}

void DecoderVorbis::take_position_from_tremor() {
    position_ = static_cast<int>(std::clamp<std::int64_t>(sum(told(), shift_), 0, length_units()));
}

} // namespace audio
