#pragma once

#include "audio/pipeline/stage.h"
#include "base/os/file.h"

#include <algorithm>
#include <atomic>
#include <string_view>

namespace audio {

/// Follows and steers one open audio file. Every reader is also the Provider of the file's blocks,
/// and is driven either by pulling those or by playing forward. Meanwhile other threads may ask it
/// anything, and seek.
///
/// Lengths and positions are in units of the reader's own: bytes for MP3 and WAV PCM, blocks for
/// ADPCM and GSM, frames for Vorbis and Musepack. Once a read has found nothing more, the position
/// equals the length, however the file ends.
class FileReader {
public:
    virtual ~FileReader() = default;

    /// Whether the file opened and is in this reader's format. Never changes.
    bool is_valid() const { return valid_; }
    bool is_end() const { return !valid_ || position_units() >= length_units(); }
    /// Whether reading has ever stopped short of the file's real end, because the storage failed,
    /// the file shrank, the decoder could not get past damage, or a WorkLimit was reached.
    bool has_failed() const;

    virtual int channels() const = 0;
    /// Of the PCM that the chain delivers.
    virtual int bits_per_sample() const { return 16; }
    virtual int sample_rate() const = 0;
    /// In bits per second.
    virtual int bitrate() const = 0;

    virtual int seconds_to_units(double seconds) const = 0;
    virtual double units_to_seconds(int units) const = 0;
    /// How far the position lies beyond the start of the last `frames` frames that were read.
    /// Unlike seconds_to_units() it holds at a variable bit rate too.
    virtual int backlog_units(int frames) const = 0;

    double length_seconds() const { return units_to_seconds(length_units()); }
    double position_seconds() const { return units_to_seconds(position_units()); }
    void seek_seconds(double seconds) { seek_units(seconds_to_units(seconds)); }

    /// Grows only where a decoder finds more than the file claims.
    int length_units() const { return length_; }
    int position_units() const { return position_; }
    /// Stays between 0 and the length.
    void seek_units(int units);

    /// Reads that much and pushes it to the consumer. False when the data ran out before.
    virtual bool play_forward(int units) = 0;
    bool play_forward_seconds(double seconds) { return play_forward(seconds_to_units(seconds)); }

protected:
    explicit FileReader(std::u16string_view path) : file_(path, os::File::mode_read) {}

    /// Makes the reader valid. For constructors.
    void accept_file(std::int64_t length);
    /// Makes the length at least that much, once decoding has got that far.
    void extend_length(int units) { length_ = std::max(length_.load(), units); }

    /// Moves a valid reader, under its lock, to a place between 0 and the length.
    virtual void move_to(int units) = 0;

    /// Plays forward by reading at most `piece` of the `count` at a time.
    template <typename Block>
    bool push_pieces(Provider<Block>& self, int (Block::*count_in)() const, int count, int piece) {
        if (!valid_) return false;
        while (count > 0) {
            const Block block = self.read(std::min(count, piece));
            if (block.buffer.empty()) return false;
            self.push(block);
            count -= (block.*count_in)();
        }
        return true;
    }

    /// Toward zero, and to the nearest int when out of range.
    static int truncate(double value);

    /// Guards the file, the decoder's state and changes of the position.
    mutable liba::CriticalSection lock_;
    os::File file_;
    /// Atomic, so that asking for it never waits for a read.
    std::atomic<int> position_ = 0;
    bool failed_ = false;

private:
    bool valid_ = false;
    /// Atomic, as the position.
    std::atomic<int> length_ = 0;
};

} // namespace audio
