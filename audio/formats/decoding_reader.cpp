#include "audio/formats/decoding_reader.h"

namespace audio {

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
    if (pending_.buffer.empty()) use_decoder([&] { pending_ = decode(frames); });
    if (pending_.buffer.empty()) end_here();
    return pending_.take(frames);
}

double DecodingReader::units_to_seconds(int units) const {
    return sample_rate_ > 0 ? static_cast<double>(units) / sample_rate_ : 0;
}

int DecodingReader::backlog_units(int frames) const {
    const liba::Lock lock(lock_);
    return frames > 0 ? truncate(static_cast<double>(frames) + shortfall_) : 0;
}

bool DecodingReader::play_forward(int units) {
    return push_pieces(*this, &PCMData::frames, units, units);
}

void DecodingReader::move_to(int units) {
    if (abandoned_ || (units == position_ && !ended_)) return;
    ended_ = false;
    shortfall_ = 0;
    if (units < length_units()) {
        bool arrived = false;
        use_decoder([&] { arrived = seek_decoder(units); });
        if (arrived) return;
        failed_ = true;
    }
    position_ = units;
    end_here();
}

void DecodingReader::end_here() {
    ended_ = true;
    shortfall_ = length_units() - position_.exchange(length_units());
}

} // namespace audio
