/*
 * Serves PCM from a decoder and keeps the position honest when audio is dropped or ends early.
 * Reads hand out pending frames before decoding more, and record each jump of the position, which
 * backlog_units() later adds up. Every call into the decoder goes through use_decoder(), so once
 * it is abandoned it is not called again.
 */
#include "audio/formats/decoding_reader.h"

namespace audio {
namespace {

/// More than any sound card holds.
constexpr std::int64_t most_backlog_frames = 1 << 20;

} // namespace

void DecodingReader::use_decoder(auto action) {
    try {
        if (!abandoned_) action();
    } catch (DecoderAbandoned&) {
        abandoned_ = failed_ = true;
    }
}

PCMData DecodingReader::read(int frames) {
    const liba::Lock lock(lock_);
    if (!is_valid() || ended_ || frames <= 0) return {};
    if (pending_.buffer.empty()) {
        const int before = position_;
        use_decoder([&] { pending_ = decode(frames); });
        // If the position moves from 1000 to 3000 but only 1152 frames came out, 848 were dropped
        // just before them.
        if (const int jump = position_ - before - pending_.frames(); jump > 0)
            jumps_.emplace_back(decoded_, jump);
        decoded_ += pending_.frames();
        while (!jumps_.empty() && decoded_ - jumps_.front().first > most_backlog_frames)
            jumps_.pop_front();
    }
    if (pending_.buffer.empty()) end_here();
    return pending_.take(frames);
}

double DecodingReader::units_to_seconds(int units) const {
    return sample_rate_ > 0 ? static_cast<double>(units) / sample_rate_ : 0;
}

/// The frames not yet read and those read last, and where the position jumped among them.
int DecodingReader::backlog_units(int frames) const {
    const liba::Lock lock(lock_);
    if (frames <= 0) return 0;
    // With 5000 decoded, 200 pending and 1000 asked about, this is 3800, and only later jumps
    // count.
    const std::int64_t from = decoded_ - pending_.frames() - frames;
    double backlog = static_cast<double>(frames) + pending_.frames() + shortfall_;
    for (const auto& [at, jump] : jumps_)
        if (at > from) backlog += jump;
    return truncate(backlog);
}

bool DecodingReader::play_forward(int units) {
    return push_pieces(*this, &PCMData::frames, units, units);
}

void DecodingReader::move_to(int units) {
    if (abandoned_ || (units == position_ && !ended_)) return;
    ended_ = false;
    shortfall_ = 0;
    jumps_.clear();
    // A move to the very end needs no decoder.
    if (units < length_units()) {
        bool arrived = false;
        use_decoder([&] { arrived = seek_decoder(units); });
        if (arrived) return;
        failed_ = true;
    }
    // Set first, so that the shortfall is measured from the target: a failed seek to 3000 of 10000
    // leaves 7000.
    position_ = units;
    end_here();
}

void DecodingReader::end_here() {
    ended_ = true;
    shortfall_ = length_units() - position_.exchange(length_units());
}

} // namespace audio
