#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

struct SoundFormat {
    bool operator==(const SoundFormat&) const = default;

    int channels = 0;
    int sample_rate = 0;
};

/// One stream of sound on the host. For any thread.
class Speaker {
public:
    /// Called every few milliseconds of the host's clock, on a thread of the host's choosing and
    /// with no lock of the speaker held. The speaker's destructor waits for a call under way.
    using ProgressHandler = std::function<void()>;

    virtual ~Speaker() = default;

    /// Adds interleaved samples between -1 and 1 to what is to be played. The channels are in
    /// the order of a WAV file.
    virtual void queue(std::span<const float> samples) = 0;
    /// Drops what has not been played, and starts the count anew.
    virtual void clear() = 0;
    /// How many of the queued frames have been heard.
    virtual std::int64_t frames_heard() = 0;
};

} // namespace platform
