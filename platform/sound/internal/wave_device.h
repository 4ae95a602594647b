#pragma once

#include "platform/host/host.h"
#include "platform/sound/wave_out.h"

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

/// One open wave device: it plays buffers on a speaker of the host, and hands each back once it has
/// been heard. For any thread.
class WaveDevice {
public:
    static bool can_play(const WAVEFORMATEX& format);

    WaveDevice(HWAVEOUT handle, const WAVEFORMATEX& format, ThreadId listener, Host& host);

    void notify(UINT message, const WAVEHDR* header = nullptr) const;

    void write(const WAVEHDR& header);
    void reset();
    void set_volume(DWORD volume);

    std::int64_t frames_heard() const { return speaker_->frames_heard(); }
    bool is_playing() const;
    bool is_queued(const WAVEHDR& header) const;

private:
    struct Queued {
        const WAVEHDR* header = nullptr;
        std::int64_t end_frame = 0;
    };

    void hand_back_heard();
    void hand_back_until(std::int64_t frame);

    const HWAVEOUT handle_;
    const WAVEFORMATEX format_;
    const ThreadId listener_;

    mutable std::mutex mutex_;
    std::deque<Queued> queue_;
    std::int64_t frames_written_ = 0;
    std::array<float, 2> gains_{1, 1};
    std::vector<float> samples_;

    /// Last, so that its calls end before the rest goes.
    std::unique_ptr<Speaker> speaker_;
};

} // namespace platform
