/*
 * Plays sound through an SdlCard and estimates how many frames have been heard. Queueing and
 * asking both bring the estimate up to date from the clock, within bounds taken from the card's
 * queue. A thread of its own calls the progress handler about every 50 ms, and one mutex guards
 * the card and the counts.
 */
#include "platform/desktop/sdl_speaker.h"

#include "platform/desktop/sdl_card.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds progress_interval{50};

class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker(SoundFormat format, ProgressHandler on_progress)
        : format_(format), card_(format), on_progress_(std::move(on_progress)) {}

    ~SdlSpeaker() override {
        {
            // Set under the lock, so that the reporter cannot miss it between its check and its
            // sleep. The join then waits for a running handler, so the handler must not destroy
            // the speaker.
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        closing_changed_.notify_one();
        reporter_.join();
    }

    void queue(std::span<const float> samples) override {
        const std::lock_guard lock(mutex_);
        // This comes before queued_ grows. Time spent with nothing left to play is thus cut off at
        // the old end, and not counted as hearing the new samples.
        catch_up();
        card_.queue(samples);
        queued_ += std::ssize(samples) / format_.channels;
    }

    void clear() override {
        const std::lock_guard lock(mutex_);
        card_.clear();
        queued_ = 0;
        heard_ = 0;
    }

    std::int64_t frames_heard() override {
        const std::lock_guard lock(mutex_);
        catch_up();
        return static_cast<std::int64_t>(heard_);
    }

private:
    /// The count moves smoothly with the clock, and is held to what the card has really taken.
    void catch_up() {
        const auto now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(counted_at_, now);
        const double by_clock = heard_ + elapsed.count() * format_.sample_rate;

        std::int64_t least = 0;
        std::int64_t most = queued_;
        if (card_.is_open()) {
            const std::int64_t taken = queued_ - card_.frames_waiting();
            // The card holds up to two chunks that are not yet heard. At 44100 Hz a chunk is 1024
            // frames, so with 10000 queued and 4000 waiting, 6000 are taken and the count lies
            // between 3952 and 4976.
            least = taken - 2 * card_.chunk_frames();
            if (taken < queued_) most = taken - card_.chunk_frames();
        }
        // The bounds may fall below the last count, or below zero at the start, but the count does
        // not go back.
        heard_ = std::max(heard_, std::clamp<double>(by_clock, least, most));
    }

    void report_progress() {
        std::unique_lock lock(mutex_);
        while (!closing_changed_.wait_for(lock, progress_interval, [this] { return closing_; })) {
            // The handler may call queue or frames_heard, which lock this same mutex.
            lock.unlock();
            on_progress_();
            lock.lock();
        }
    }

    const SoundFormat format_;
    SdlCard card_;
    const ProgressHandler on_progress_;

    std::mutex mutex_;
    std::condition_variable closing_changed_;
    bool closing_ = false;
    std::int64_t queued_ = 0;
    // A double keeps the fractions of a frame that short intervals add.
    double heard_ = 0;
    Clock::time_point counted_at_ = Clock::now();

    // Declared last, so that the thread starts when all that it uses exists.
    std::thread reporter_{[this] { report_progress(); }};
};

} // namespace

std::unique_ptr<Speaker> open_sdl_speaker(SoundFormat format,
                                          Speaker::ProgressHandler on_progress) {
    return std::make_unique<SdlSpeaker>(format, std::move(on_progress));
}

} // namespace platform
