#pragma once

#include "platform/host/host.h"

#include <memory>
#include <mutex>
#include <vector>

namespace test {

/// The sound side of MemoryHost: speakers that play as its clock moves, and a record of what they
/// have played.
class MemorySound {
public:
    /// What one speaker played, from its opening to its closing.
    struct Recording {
        platform::SoundFormat format;
        std::vector<float> samples;
    };

    std::unique_ptr<platform::Speaker> open_speaker(platform::SoundFormat format,
                                                    platform::Speaker::ProgressHandler on_progress);

    /// Lets every open speaker play for that long.
    void play_for(platform::Milliseconds time);

    bool has_open_speaker() const;

    /// One for each speaker that has been opened, the first one first.
    std::vector<Recording> recordings() const;
    /// By all the speakers together.
    double seconds_heard() const;
    /// Stops keeping samples, for a test that plays for hours.
    void stop_recording();

private:
    class MemorySpeaker;

    /// Held while speakers come, go or report. Taken before `mutex_`.
    mutable std::mutex speakers_mutex_;
    std::vector<MemorySpeaker*> speakers_;

    mutable std::mutex mutex_;
    std::vector<Recording> recordings_;
    bool is_recording_ = true;
    double seconds_heard_ = 0;
};

} // namespace test
