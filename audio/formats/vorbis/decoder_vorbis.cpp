#include "audio/formats/vorbis/decoder_vorbis.h"

#include <cerrno>
#include <climits>

namespace audio {
namespace {

constexpr int all_streams = -1;
constexpr int largest_read_frames = 8192;
/// One frame of the most channels that the next stream of a chain could have.
constexpr int smallest_read_bytes = 255 * 2;

os::File& file_of(void* source) {
    return *static_cast<os::File*>(source);
}

std::size_t read_items(void* buffer, std::size_t item_size, std::size_t count, void* source) {
    os::File& file = file_of(source);
    const int bytes = file.read({static_cast<std::uint8_t*>(buffer), item_size * count});
    // This is how Tremor tells a failure from the end. Without it, it would search for ever.
    errno = file.has_failed() ? EIO : 0;
    return bytes / item_size;
}

int seek_file(void* source, ogg_int64_t offset, int whence) {
    os::File& file = file_of(source);
    if (whence == SEEK_CUR) offset += file.tell();
    if (whence == SEEK_END) offset += file.size();
    file.seek(static_cast<int>(std::clamp<ogg_int64_t>(offset, 0, INT_MAX)));
    return 0;
}

constexpr ov_callbacks callbacks{
    .read_func = read_items,
    .seek_func = seek_file,
    .close_func = [](void*) { return 0; },
    .tell_func = [](void* source) -> long { return file_of(source).tell(); },
};

} // namespace

DecoderVorbis::DecoderVorbis(std::u16string_view path) : DecodingReader(path) {
    if (ov_open_callbacks(&file_, &state_, nullptr, 0, callbacks) < 0) return;
    const vorbis_info& first = *ov_info(&state_, 0);
    channels_ = first.channels;
    sample_rate_ = truncate(first.rate);
    bitrate_ = truncate(ov_bitrate(&state_, all_streams));
    accept_file(ov_pcm_total(&state_, all_streams));
}

DecoderVorbis::~DecoderVorbis() {
    if (is_valid()) ov_clear(&state_);
}

PCMData DecoderVorbis::decode(int frames) {
    const int room = std::min(frames, largest_read_frames) * channels_ * 2;
    liba::SharedBuffer buffer(std::max(room, smallest_read_bytes));
    auto* const bytes = reinterpret_cast<char*>(buffer.get_writable_data().data());

    int stream = 0;
    long result = OV_HOLE;
    while (result == OV_HOLE)
        result = ov_read(&state_, bytes, buffer.length(), &stream);
    if (result < 0) decoder_failed_ = true;
    if (result <= 0) return {};

    update_position();
    const vorbis_info& info = *ov_info(&state_, stream);
    return {{buffer, 0, static_cast<int>(result)}, info.channels, 16, truncate(info.rate)};
}

bool DecoderVorbis::seek_decoder(int frame) {
    if (ov_pcm_seek(&state_, frame) != 0) return false;
    update_position();
    return true;
}

void DecoderVorbis::update_position() {
    position_ = static_cast<int>(std::clamp<ogg_int64_t>(ov_pcm_tell(&state_), 0, length_units()));
}

} // namespace audio
