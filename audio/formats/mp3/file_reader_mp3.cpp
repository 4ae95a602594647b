#include "audio/formats/mp3/file_reader_mp3.h"

#include "audio/formats/mp3/id3_tag.h"
#include "audio/formats/wav/riff.h"
#include "audio/formats/wav/wav_info.h"
#include "base/liba/byte_reader.h"

#include <utility>

namespace audio {
namespace {

/// Holds every frame that can be decoded, with the bytes after it that libmad looks at.
constexpr int block_size = 2000;

/// Two seconds of the shortest frames, which is more than the player keeps queued.
constexpr std::size_t remembered_frames = 256;

/// A frame's data may start in the frames before it, up to 255 of the shortest, and its sound
/// overlaps that of the one before it.
constexpr int lead_in_bytes = 8192;

constexpr std::uint8_t sync_byte = 0xFF;

/// The header of the frame at the start of the bytes, when all of that frame is there.
std::optional<MP3Header> whole_frame(std::span<const std::uint8_t> bytes) {
    const auto header = parse_mp3_header(bytes);
    return header && header->frame_length <= std::ssize(bytes) ? header : std::nullopt;
}

} // namespace

FileReaderMP3::FileReaderMP3(std::u16string_view path) : FileReader(path) {
    if (file_.has_errors()) return;
    if (window_.size() > 0) {
        const auto start = find_audio();
        const auto frame = start ? sync(*start) : std::nullopt;
        if (!frame) return;
        first_ = frame->header;
        first_offset_ = frame->offset;
    }
    accept_file(window_.size());
}

MP3Data FileReaderMP3::read(int) {
    const liba::Lock lock(lock_);
    if (is_end()) return {};
    const auto frame = next_frame();
    failed_ |= window_.has_failed();
    if (!frame) {
        skip_to(length_units());
        return {};
    }

    const bool follows_gap = !is_cursor_due_ || frame->offset != cursor_;
    MP3Data block{liba::SharedBuffer(block_size), frame->header.frame_length, follows_gap,
                  frame->offset < position_};
    const auto source = window_.from(frame->offset);
    const auto target = block.buffer.get_writable_data();
    const auto copied = std::min(source.size(), target.size());
    std::fill(std::copy_n(source.begin(), copied, target.begin()), target.end(), 0);
    cursor_ = frame->offset + block.frame_length;
    is_cursor_due_ = true;
    if (block.is_lead_in) return block;

    skip_to(frame->offset);
    position_ = cursor_;
    recent_.push_front({block.frame_length});
    if (recent_.size() > remembered_frames) recent_.pop_back();
    return block;
}

int FileReaderMP3::seconds_to_units(double seconds) const {
    return truncate(first_.kilobits_per_second * seconds * 125);
}

double FileReaderMP3::units_to_seconds(int units) const {
    return bitrate() > 0 ? units * 8.0 / bitrate() : 0;
}

int FileReaderMP3::backlog_units(int frames) const {
    const liba::Lock lock(lock_);
    double bytes = 0;
    for (auto stride = recent_.begin(); frames > 0 && stride != recent_.end(); ++stride) {
        bytes += stride->frame_length + stride->skipped_after;
        frames -= first_.samples_per_frame;
    }
    return truncate(bytes);
}

bool FileReaderMP3::play_forward(int units) {
    for (const int start = position_; position_ - start < units;) {
        const MP3Data block = read(1);
        if (block.buffer.empty()) return false;
        push(block);
    }
    return true;
}

void FileReaderMP3::move_to(int units) {
    position_ = units;
    cursor_ = units - lead_in_bytes;
    is_cursor_due_ = false;
    // The frames from before a seek still tell a rate, but what lay between them is elsewhere.
    for (Stride& stride : recent_)
        stride.skipped_after = 0;
}

/// Where the search for the first frame starts; nothing for a WAV file of another format, because
/// quiet PCM is full of bytes that look like headers.
std::optional<int> FileReaderMP3::find_audio() {
    if (!read_wave_signature(file_)) return skip_id3v2_tags(window_);

    const auto format = find_chunk(file_, "fmt ");
    if (!format) return std::nullopt;
    const FormatTag tag{liba::ByteReader(window_.from(format->offset)).u16()};
    if (tag != FormatTag::mpeg && tag != FormatTag::mpeg_layer_3) return std::nullopt;
    return format->offset;
}

/// The first frame from `offset` on that the header after it confirms. Once the format is known,
/// only frames in that format count, and the file's end confirms one too.
std::optional<FileReaderMP3::Frame> FileReaderMP3::sync(int offset) {
    for (auto bytes = window_.from(offset); !bytes.empty(); bytes = window_.from(offset)) {
        const auto header = whole_frame(bytes);
        if (header && (!is_valid() || header->agrees_with(first_))) {
            const auto next = parse_mp3_header(bytes.subspan(header->frame_length));
            const bool is_last = is_valid() && header->frame_length == length_units() - offset;
            if (is_last || (next && next->agrees_with(*header))) return Frame{offset, *header};
        }
        offset += std::find(bytes.begin() + 1, bytes.end(), sync_byte) - bytes.begin();
    }
    return std::nullopt;
}

std::optional<FileReaderMP3::Frame> FileReaderMP3::next_frame() {
    const int offset = std::max(cursor_, first_offset_);
    // A header right where one is due needs no confirming, and a tag may follow the last frame.
    const auto header = whole_frame(window_.from(offset));
    if (is_cursor_due_ && header && header->agrees_with(first_)) return Frame{offset, *header};
    return sync(offset);
}

void FileReaderMP3::skip_to(int offset) {
    if (!recent_.empty()) recent_.front().skipped_after += offset - position_;
    position_ = offset;
}

} // namespace audio
