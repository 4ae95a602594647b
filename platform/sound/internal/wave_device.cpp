/*
 * Turns PCM buffers into float samples for a speaker of the host, and tells the listening thread
 * when a buffer is done. write() queues the samples and notes the frame at which the buffer ends;
 * the speaker's callback and reset() then let hand_back_until() post MM_WOM_DONE for the buffers
 * whose end has been reached. One mutex guards the queue, the frame count, the gains and the
 * reused sample storage.
 */
#include "platform/sound/internal/wave_device.h"

#include "platform/windows/messages.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int most_channels = 8;
constexpr DWORD lowest_rate = 1000;
constexpr DWORD highest_rate = 384000;

/// A little-endian sample of `width` bytes, between -1 and 1.
float read_sample(const std::uint8_t* bytes, int width) {
    constexpr std::uint32_t sign = 1U << 31;
    std::uint32_t bits = 0;
    // Each byte enters at the top and pushes the earlier ones down, so the last byte, which holds
    // the sign, ends up highest at any width. The 16-bit bytes 00 40 give 0x40000000, which is
    // 0.5.
    for (int i = 0; i < width; ++i)
        bits = bits >> 8 | std::uint32_t{bytes[i]} << 24;
    // 8-bit samples are unsigned with silence at 0x80; flipping the top bit moves that to 0.
    if (width == 1) bits ^= sign;
    return static_cast<float>(static_cast<std::int32_t>(bits)) / sign;
}

} // namespace

bool WaveDevice::can_play(const WAVEFORMATEX& format) {
    const int bits = format.wBitsPerSample;
    return format.wFormatTag == WAVE_FORMAT_PCM &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32) && format.nChannels >= 1 &&
           format.nChannels <= most_channels && format.nBlockAlign == format.nChannels * bits / 8 &&
           format.nSamplesPerSec >= lowest_rate && format.nSamplesPerSec <= highest_rate;
}

WaveDevice::WaveDevice(HWAVEOUT handle, const WAVEFORMATEX& format, ThreadId listener, Host& host)
    : handle_(handle), format_(format), listener_(listener) {
    speaker_ = host.open_speaker({format.nChannels, static_cast<int>(format.nSamplesPerSec)},
                                 [this] { hand_back_heard(); });
}

void WaveDevice::notify(UINT message, const WAVEHDR* header) const {
    PostThreadMessageW(listener_, message, static_cast<WPARAM>(handle_),
                       reinterpret_cast<LPARAM>(header));
}

void WaveDevice::write(const WAVEHDR& header) {
    const std::lock_guard lock(mutex_);
    const int width = format_.wBitsPerSample / 8;
    // The division drops an incomplete last frame: 10 bytes in blocks of 4 are 2 frames.
    const std::size_t frames = header.dwBufferLength / format_.nBlockAlign;
    samples_.resize(frames * format_.nChannels);

    const std::uint8_t* bytes = header.lpData;
    for (auto sample = samples_.begin(); sample != samples_.end();)
        for (int channel = 0; channel < format_.nChannels; ++channel, bytes += width)
            *sample++ = read_sample(bytes, width) * gains_[channel % 2];

    speaker_->queue(samples_);
    frames_written_ += static_cast<std::int64_t>(frames);
    // Ends count from the last reset: buffers of 100 and 50 frames end at 100 and 150.
    queue_.push_back({&header, frames_written_});
}

void WaveDevice::reset() {
    const std::lock_guard lock(mutex_);
    speaker_->clear();
    // No queued end lies beyond frames_written_, so this empties the queue. The count may start
    // anew only afterwards.
    hand_back_until(frames_written_);
    frames_written_ = 0;
}

void WaveDevice::set_volume(DWORD volume) {
    constexpr float full = 0xFFFF;
    const std::lock_guard lock(mutex_);
    gains_ = {LOWORD(volume) / full, HIWORD(volume) / full};
}

bool WaveDevice::is_playing() const {
    const std::lock_guard lock(mutex_);
    return !queue_.empty();
}

bool WaveDevice::is_queued(const WAVEHDR& header) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::count(queue_, &header, &Queued::header) > 0;
}

void WaveDevice::hand_back_heard() {
    const std::lock_guard lock(mutex_);
    if (!queue_.empty()) hand_back_until(speaker_->frames_heard());
}

// The caller holds mutex_. Ends never fall along the queue, so the first one not yet reached stops
// the loop.
void WaveDevice::hand_back_until(std::int64_t frame) {
    for (; !queue_.empty() && queue_.front().end_frame <= frame; queue_.pop_front())
        notify(MM_WOM_DONE, queue_.front().header);
}

} // namespace platform
