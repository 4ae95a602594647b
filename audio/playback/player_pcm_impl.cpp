/*
 * Runs the thread that pulls PCM blocks through the owner and plays them on a waveOut device.
 * Callers set flags under the shared lock and post a message; handle() then acts on the flags and
 * on the device's own messages. MM_WOM_OPEN starts the filling of the buffers, and MM_WOM_DONE
 * leads to a refill while the state is playing. Once the data ends, the state is draining, and the
 * last buffer to come back closes the device.
 */
#include "audio/playback/player_pcm_impl.h"

#include "audio/pipeline/work_limit.h"
#include "base/liba/conversions.h"

#include <algorithm>
#include <utility>

namespace audio {

using namespace platform;

namespace {

constexpr int pull_frames = 16384;
constexpr int buffer_milliseconds = 200;

WAVEFORMATEX format_of(const PCMData& block) {
    const auto rate = static_cast<DWORD>(block.sample_rate);
    const auto block_align = static_cast<std::uint16_t>(block.frame_size());
    return {.wFormatTag = WAVE_FORMAT_PCM,
            .nChannels = static_cast<std::uint16_t>(block.channels),
            .nSamplesPerSec = rate,
            .nAvgBytesPerSec = rate * block_align,
            .nBlockAlign = block_align,
            .wBitsPerSample = static_cast<std::uint16_t>(block.bits_per_sample)};
}

} // namespace

PlayerPCMImpl::PlayerPCMImpl(Consumer<PCMData>& owner, liba::CriticalSection& lock)
    : owner_(owner), lock_(lock) {
    start();
}

PlayerPCMImpl::~PlayerPCMImpl() {
    // Comes before the wake-up, or the thread could handle that message, see no request and block
    // again in GetMessageW(). The lock is not held here, because run() takes it before it ends.
    request_stop();
    wake();
    join();
}

bool PlayerPCMImpl::play() {
    const liba::Lock lock(lock_);
    play_requested_ = true;
    return wake();
}

bool PlayerPCMImpl::stop() {
    const liba::Lock lock(lock_);
    play_requested_ = false;
    stop_pending_ = true;
    return wake();
}

void PlayerPCMImpl::drop_queued() {
    const liba::Lock lock(lock_);
    waiting_ = {};
    waveOutReset(device_);
    frames_queued_ = 0;
    // With the device closed no MM_WOM_DONE will come, so this message is what lets handle() open
    // it again after a seek from the end.
    wake();
}

int PlayerPCMImpl::latency() const {
    const liba::Lock lock(lock_);
    if (stop_pending_) return 0;
    MMTIME heard{.wType = TIME_SAMPLES};
    if (waveOutGetPosition(device_, heard) != MMSYSERR_NOERROR) return waiting_.frames();
    // The unsigned difference holds across the wrap-around: 100 queued less 4294967196 heard gives
    // 200 frames.
    return waiting_.frames() + static_cast<int>(frames_queued_ - heard.sample);
}

bool PlayerPCMImpl::wake() {
    return PostThreadMessageW(id(), WM_USER);
}

void PlayerPCMImpl::run() {
    set_priority(above_normal);
    for (MSG message; !is_stop_requested() && GetMessageW(message);)
        handle(message);

    const liba::Lock lock(lock_);
    // waveOutClose() refuses a device that still has buffers queued.
    waveOutReset(device_);
    waveOutClose(device_);
}

void PlayerPCMImpl::handle(const MSG& message) {
    const liba::Lock lock(lock_);
    const WorkLimit limit;
    // A stop overtakes the messages before its own, or one of them would feed the old device from
    // the provider that has been connected since.
    if (std::exchange(stop_pending_, false)) carry_out_stop();

    switch (message.message) {
    case MM_WOM_OPEN: on_open(); break;
    case MM_WOM_DONE: on_done(*reinterpret_cast<WAVEHDR*>(message.lParam)); break;
    case MM_WOM_CLOSE: on_close(); break;
    default: break;
    }
    // This also carries playback over a change of format: the old device drains and closes, and
    // MM_WOM_CLOSE leads here to open one for the block still in waiting_.
    if (play_requested_ && state_ == State::closed) open_device();
}

void PlayerPCMImpl::carry_out_stop() {
    // While draining, on_done() refills nothing and the last buffer closes the device. If none was
    // queued yet, MM_WOM_OPEN is still to come and closes it.
    if (state_ == State::playing) state_ = State::draining;
    drop_queued();
}

void PlayerPCMImpl::open_device() {
    if (waiting_.frames() == 0) waiting_ = owner_.pull(pull_frames);
    if (waiting_.frames() == 0) return;

    format_ = format_of(waiting_);
    if (waveOutOpen(device_, WAVE_MAPPER, format_, id(), CALLBACK_THREAD) != MMSYSERR_NOERROR) {
        waiting_ = {};
        return;
    }
    // Set before MM_WOM_OPEN arrives, so that a wake-up in between does not open a second device.
    state_ = State::playing;
    frames_queued_ = 0;
    // At 44100 Hz this is 8820 frames, or 35280 bytes of 16-bit stereo.
    const std::size_t frames = format_.nSamplesPerSec * buffer_milliseconds / 1000;
    for (Buffer& buffer : buffers_)
        buffer.bytes.resize(frames * format_.nBlockAlign);
}

void PlayerPCMImpl::on_open() {
    set_volume(volume_);
    feed_or_close();
}

void PlayerPCMImpl::on_done(WAVEHDR& header) {
    waveOutUnprepareHeader(device_, header);
    for (Buffer& buffer : buffers_)
        if (&buffer.header == &header) buffer.queued = false;
    feed_or_close();
}

void PlayerPCMImpl::on_close() {
    device_ = {};
    state_ = State::closed;
}

void PlayerPCMImpl::set_volume(double volume) {
    volume_ = liba::clamp(volume, 0, 1);
    const auto level = static_cast<DWORD>(volume_ * 0xFFFF);
    waveOutSetVolume(device_, level << 16 | level);
}

void PlayerPCMImpl::feed_or_close() {
    if (state_ == State::playing && !fill_buffers()) state_ = State::draining;
    if (is_drained()) waveOutClose(device_);
}

/// False when the data has ended, or goes on in another format.
bool PlayerPCMImpl::fill_buffers() {
    for (Buffer& buffer : buffers_) {
        if (buffer.queued) continue;
        const int size = static_cast<int>(buffer.bytes.size());
        int length = 0;
        while (length < size && has_playable_block()) {
            const PCMData piece = waiting_.take((size - length) / format_.nBlockAlign);
            const int piece_length = piece.frames() * format_.nBlockAlign;
            std::copy_n(piece.buffer.data(), piece_length, &buffer.bytes[length]);
            length += piece_length;
        }
        // A short buffer is still queued before this returns false, so the tail of the data is
        // heard.
        if (length == 0 || !queue_buffer(buffer, length) || length < size) return false;
    }
    return true;
}

bool PlayerPCMImpl::queue_buffer(Buffer& buffer, int length) {
    buffer.header = {.lpData = buffer.bytes.data(), .dwBufferLength = static_cast<DWORD>(length)};
    // A buffer that the device refused must not count as queued: no MM_WOM_DONE will come for it,
    // and is_drained() would never hold.
    buffer.queued = waveOutPrepareHeader(device_, buffer.header) == MMSYSERR_NOERROR &&
                    waveOutWrite(device_, buffer.header) == MMSYSERR_NOERROR;
    if (buffer.queued) frames_queued_ += length / format_.nBlockAlign;
    return buffer.queued;
}

/// Pulls when nothing is waiting, and tells whether what waits then is in the device's format.
bool PlayerPCMImpl::has_playable_block() {
    if (waiting_.frames() == 0) waiting_ = owner_.pull(pull_frames);
    return waiting_.frames() > 0 && format_of(waiting_) == format_;
}

bool PlayerPCMImpl::is_drained() const {
    return state_ == State::draining && std::ranges::none_of(buffers_, &Buffer::queued);
}

} // namespace audio
