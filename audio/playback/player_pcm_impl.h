#pragma once

#include "audio/pipeline/blocks.h"
#include "audio/pipeline/stage.h"
#include "base/liba/thread.h"
#include "platform/sound/wave_out.h"
#include "platform/windows/messages.h"

#include <array>
#include <vector>

namespace audio {

/// The player's thread, which does all the pulling and all the work with the device. It handles
/// each of its messages under the player's lock.
class PlayerPCMImpl final : public liba::Thread {
public:
    PlayerPCMImpl(Consumer<PCMData>& owner, liba::CriticalSection& lock);
    ~PlayerPCMImpl() override;

    bool play();
    bool stop();
    /// Leaves the device open, and so costs far less than a stop and a play.
    void drop_queued();
    int latency() const;

private:
    enum class State { closed, playing, draining };

    struct Buffer {
        platform::WAVEHDR header;
        std::vector<std::uint8_t> bytes;
        bool queued = false;
    };

    void run() override;
    bool wake();
    void handle(const platform::MSG& message);

    void carry_out_stop();
    void open_device();
    void on_open();
    void on_done(platform::WAVEHDR& header);
    void on_close();

    void set_volume(double volume);
    void feed_or_close();
    bool fill_buffers();
    bool queue_buffer(Buffer& buffer, int length);
    bool has_playable_block();
    bool is_drained() const;

    Consumer<PCMData>& owner_;
    liba::CriticalSection& lock_;

    bool play_requested_ = false;
    bool stop_pending_ = false;
    State state_ = State::closed;

    platform::HWAVEOUT device_{};
    platform::WAVEFORMATEX format_;
    double volume_ = 1;
    std::array<Buffer, 6> buffers_;
    /// Handed to the device since it was opened or reset. Wraps around, as its position does.
    std::uint32_t frames_queued_ = 0;
    /// Pulled, and not yet copied into a buffer.
    PCMData waiting_;
};

} // namespace audio
