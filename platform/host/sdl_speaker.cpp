#include "platform/host/sdl_speaker.h"

#include <SDL.h>
#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds progress_interval{50};

/// The card takes sound in chunks of at most 25 ms, and holds two of them. Longer ones would blur
/// the position, and shorter ones stutter on a busy machine.
int chunk_frames(SoundFormat format) {
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(format.sample_rate / 40)));
}

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

/// ALSA would print a page of complaints about a missing card.
void silence_alsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    using SetHandler = int (*)(decltype(&ignore_alsa_error));
    if (void* const set_handler =
            alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<SetHandler>(set_handler)(ignore_alsa_error);
}

/// SDL keeps an error text for each thread, and frees it only for threads of its own.
struct SdlThreadData {
    ~SdlThreadData() { SDL_TLSCleanup(); }
};

/// 0 when there is no sound card.
SDL_AudioDeviceID open_card(SoundFormat format) {
    thread_local const SdlThreadData freed_with_the_thread;
    static std::mutex mutex;
    static bool is_missing = false;
    const std::lock_guard lock(mutex);
    if (is_missing) return 0;
    silence_alsa();

    // Without a callback of ours, SDL's own takes the sound from a queue.
    const SDL_AudioSpec wanted{.freq = format.sample_rate,
                               .format = AUDIO_F32SYS,
                               .channels = static_cast<Uint8>(format.channels),
                               .samples = static_cast<Uint16>(chunk_frames(format))};
    const bool started = SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioDeviceID card =
        started ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (card)
        SDL_PauseAudioDevice(card, 0);
    else
        std::fprintf(stderr, "Chimeforge: no sound card, so playing silently (%s)\n",
                     SDL_GetError());
    is_missing = !card;
    return card;
}

class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker(SoundFormat format, ProgressHandler on_progress)
        : format_(format), card_(open_card(format)), on_progress_(std::move(on_progress)) {}

    ~SdlSpeaker() override {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        closing_changed_.notify_one();
        reporter_.join();
        if (card_) SDL_CloseAudioDevice(card_);
    }

    void queue(std::span<const float> samples) override {
        const std::lock_guard lock(mutex_);
        catch_up();
        if (card_) SDL_QueueAudio(card_, samples.data(), samples.size_bytes());
        queued_ += std::ssize(samples) / format_.channels;
    }

    void clear() override {
        const std::lock_guard lock(mutex_);
        if (card_) SDL_ClearQueuedAudio(card_);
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
        if (card_) {
            const int frame_size = format_.channels * static_cast<int>(sizeof(float));
            const std::int64_t taken = queued_ - SDL_GetQueuedAudioSize(card_) / frame_size;
            least = taken - 2 * chunk_frames(format_);
            if (taken < queued_) most = taken - chunk_frames(format_);
        }
        heard_ = std::max(heard_, std::clamp<double>(by_clock, least, most));
    }

    void report_progress() {
        std::unique_lock lock(mutex_);
        while (!closing_changed_.wait_for(lock, progress_interval, [this] { return closing_; })) {
            lock.unlock();
            on_progress_();
            lock.lock();
        }
    }

    const SoundFormat format_;
    const SDL_AudioDeviceID card_;
    const ProgressHandler on_progress_;

    std::mutex mutex_;
    std::condition_variable closing_changed_;
    bool closing_ = false;
    std::int64_t queued_ = 0;
    double heard_ = 0;
    Clock::time_point counted_at_ = Clock::now();

    std::thread reporter_{[this] { report_progress(); }};
};

} // namespace

std::unique_ptr<Speaker> open_sdl_speaker(SoundFormat format,
                                          Speaker::ProgressHandler on_progress) {
    return std::make_unique<SdlSpeaker>(format, std::move(on_progress));
}

} // namespace platform
