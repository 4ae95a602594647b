/*
 * Plays sound without a device: samples that the program queues are taken out again as
 * MemorySound::play_for() moves time on. Each speaker enters itself in a shared list, moves what
 * it plays from its own queue to its recording, and then calls its progress handler. One mutex
 * guards the list of speakers, the other the queues, recordings and totals.
 */
#include "tests/support/memory_sound.h"

#include <algorithm>
#include <deque>

namespace test {

using platform::Milliseconds;
using platform::SoundFormat;

class MemorySound::MemorySpeaker final : public platform::Speaker {
public:
    MemorySpeaker(MemorySound& sound, SoundFormat format, ProgressHandler on_progress)
        : sound_(sound), format_(format), on_progress_(std::move(on_progress)) {
        const std::lock_guard speakers_lock(sound_.speakers_mutex_);
        const std::lock_guard lock(sound_.mutex_);
        sound_.speakers_.push_back(this);
        // An index, because the vector moves its elements as more speakers open.
        recording_ = sound_.recordings_.size();
        sound_.recordings_.push_back({format});
    }

    // Waits for a running MemorySound::play_for() to finish, so that it cannot reach a speaker
    // that is gone. The recording stays.
    ~MemorySpeaker() override {
        const std::lock_guard lock(sound_.speakers_mutex_);
        std::erase(sound_.speakers_, this);
    }

    void queue(std::span<const float> samples) override {
        const std::lock_guard lock(sound_.mutex_);
        queue_.insert(queue_.end(), samples.begin(), samples.end());
    }

    void clear() override {
        const std::lock_guard lock(sound_.mutex_);
        queue_.clear();
        // Only this speaker's count starts again; the recording and the total of seconds keep what
        // was played.
        heard_ = 0;
    }

    std::int64_t frames_heard() override {
        const std::lock_guard lock(sound_.mutex_);
        return heard_;
    }

    void play_for(Milliseconds time) {
        // Takes the difference of two totals, so that rounding does not add up. At 11025 Hz, a
        // thousand steps of 1 ms give 11025 frames, where converting each step by itself would
        // give 11000.
        const std::int64_t before = frames_in(age_);
        age_ += time;
        play(frames_in(age_) - before);
        // Called once play() has released `mutex_`, since a handler that queues more samples locks
        // it again.
        on_progress_();
    }

private:
    std::int64_t frames_in(Milliseconds time) const {
        return time.count() * format_.sample_rate / 1000;
    }

    void play(std::int64_t frames) {
        const std::lock_guard lock(sound_.mutex_);
        // Plays whole frames only: of 5 queued stereo samples, 2 frames go and 1 sample stays.
        // Time that finds the queue dry is lost, not made up later.
        frames = std::min<std::int64_t>(frames, std::ssize(queue_) / format_.channels);
        const auto end = queue_.begin() + frames * format_.channels;
        auto& recorded = sound_.recordings_[recording_].samples;
        if (sound_.is_recording_) recorded.insert(recorded.end(), queue_.begin(), end);
        queue_.erase(queue_.begin(), end);
        heard_ += frames;
        sound_.seconds_heard_ += static_cast<double>(frames) / format_.sample_rate;
    }

    MemorySound& sound_;
    const SoundFormat format_;
    const ProgressHandler on_progress_;
    std::size_t recording_ = 0;
    Milliseconds age_{};
    std::deque<float> queue_;
    std::int64_t heard_ = 0;
};

std::unique_ptr<platform::Speaker>
MemorySound::open_speaker(SoundFormat format, platform::Speaker::ProgressHandler on_progress) {
    return std::make_unique<MemorySpeaker>(*this, format, std::move(on_progress));
}

void MemorySound::play_for(Milliseconds time) {
    // Held while the handlers run. They may queue samples, clear or ask for the frames heard, but
    // opening or closing a speaker there would lock this mutex a second time.
    const std::lock_guard lock(speakers_mutex_);
    for (MemorySpeaker* speaker : speakers_)
        speaker->play_for(time);
}

bool MemorySound::has_open_speaker() const {
    const std::lock_guard lock(speakers_mutex_);
    return !speakers_.empty();
}

std::vector<MemorySound::Recording> MemorySound::recordings() const {
    const std::lock_guard lock(mutex_);
    return recordings_;
}

double MemorySound::seconds_heard() const {
    const std::lock_guard lock(mutex_);
    return seconds_heard_;
}

void MemorySound::stop_recording() {
    const std::lock_guard lock(mutex_);
    is_recording_ = false;
}

} // namespace test
