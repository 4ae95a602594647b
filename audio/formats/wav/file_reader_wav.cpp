/*
 * Reads the audio of a WAV file in whole blocks, and converts between seconds, frames and the
 * units in which positions and lengths are counted. Each constructor reads the header and calls
 * accept_blocks() only if that succeeds, which sets the block's worth that the conversions and
 * read_blocks() go by. For PCM a block is one frame and a unit is a byte; for ADPCM and GSM a
 * block is one unit and holds many frames.
 */
#include "audio/formats/wav/file_reader_wav.h"

#include "audio/pipeline/work_limit.h"

#include <cmath>

namespace audio {
namespace {

/// Bounds the memory that a header with thousands of channels can make one read take.
constexpr int largest_read = 1 << 20;

// The pieces in which each format plays forward.
constexpr int pcm_piece_frames = 5000;
constexpr int adpcm_piece_blocks = 5;
constexpr int gsm_piece_blocks = 10;

} // namespace

// Rounds down to the start of a block: 0.99 seconds of GSM is 24.75 blocks of 320 frames, and
// gives 24 units.
int FileReaderWAV::seconds_to_units(double seconds) const {
    return truncate(std::trunc(sample_rate() * seconds / block_.frames) * block_.units);
}

double FileReaderWAV::units_to_seconds(int units) const {
    // Without a header that was read the sample rate may be 0, and is divided by below.
    if (!is_valid()) return 0;
    return static_cast<double>(units) / block_.units * block_.frames / sample_rate();
}

// Rounds up, as a block begun counts whole: 321 frames of GSM are 2 units.
int FileReaderWAV::backlog_units(int frames) const {
    return truncate(std::ceil(static_cast<double>(frames) / block_.frames) * block_.units);
}

void FileReaderWAV::accept_blocks(BlockWorth block, std::uint32_t most_blocks) {
    block_ = block;
    // The stated size may be unknown_size or simply too large, so the file's own end limits it.
    const std::int64_t bytes =
        std::min<std::int64_t>(info().data_size, file_.size() - info().data_offset);
    // The division drops a block cut off at the end: 1003 bytes in blocks of 4 are 250 blocks.
    accept_file(std::min<std::int64_t>(bytes / info().block_align, most_blocks) * block.units);
}

liba::SharedBuffer FileReaderWAV::read_blocks(int count) {
    const liba::Lock lock(lock_);
    if (is_end() || count <= 0) return {};
    const int align = info().block_align;
    // block_align comes from 16 bits, so the limit on a read still allows at least 16 blocks.
    count = std::min({count, (length_units() - position_) / block_.units, largest_read / align});

    liba::SharedBuffer bytes(count * align);
    file_.seek(info().data_offset + position_ / block_.units * align);
    // A reached work limit counts as a read that gave nothing, and so as a failure.
    const int whole = WorkLimit::is_reached() ? 0 : file_.read(bytes.get_writable_data()) / align;
    failed_ |= whole < count;
    // After a short read the position moves by the whole blocks only. If there were none it goes
    // to the end, so that callers stop instead of trying the same place again.
    position_ = whole > 0 ? position_ + whole * block_.units : length_units();
    return {bytes, 0, whole * align};
}

FileReaderWAVPCM::FileReaderWAVPCM(std::u16string_view path) : FileReaderWAV(path) {
    if (info_.read_info(file_)) accept_blocks({.units = info_.block_align});
}

PCMData FileReaderWAVPCM::read(int frames) {
    liba::SharedBuffer bytes = read_blocks(frames);
    if (bytes.empty()) return {};
    // Samples of 12 or 20 bits lie at the top of whole bytes, and so read as that much wider.
    const int stored_bits = info_.block_align / info_.channels * 8;
    // Stereo of 20 bits has blocks of 6 bytes, and 6 / 2 * 8 gives 24.
    return {std::move(bytes), info_.channels, stored_bits, info_.sample_rate};
}

bool FileReaderWAVPCM::play_forward(int units) {
    // The validity check must come first, since block_align may be 0 in a header that was refused.
    return is_valid() &&
           push_pieces(*this, &PCMData::frames, units / info_.block_align, pcm_piece_frames);
}

FileReaderWAVADPCM::FileReaderWAVADPCM(std::u16string_view path) : FileReaderWAV(path) {
    if (!info_.read_info(file_)) return;
    // The "fact" chunk can end the audio before the data chunk does.
    accept_blocks({.frames = info_.samples_per_block}, info_.stated_blocks());
}

ADPCMData FileReaderWAVADPCM::read(int blocks) {
    liba::SharedBuffer bytes = read_blocks(blocks);
    if (bytes.empty()) return {};
    return {std::move(bytes), info_.channels, info_.bits_per_sample, info_.sample_rate,
            info_.block_align};
}

bool FileReaderWAVADPCM::play_forward(int units) {
    // A unit is a block here, so the units serve as the count of blocks.
    return push_pieces(*this, &ADPCMData::blocks, units, adpcm_piece_blocks);
}

FileReaderWAVGSM::FileReaderWAVGSM(std::u16string_view path) : FileReaderWAV(path) {
    if (!info_.read_info(file_)) return;
    accept_blocks({.frames = info_.samples_per_block}, info_.stated_blocks());
}

bool FileReaderWAVGSM::play_forward(int units) {
    return push_pieces(*this, &GSMData::blocks, units, gsm_piece_blocks);
}

} // namespace audio
