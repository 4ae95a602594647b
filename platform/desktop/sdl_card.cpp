#include "platform/desktop/sdl_card.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int front_channels = 3;
constexpr int surround_channels = 6;

/// Held while SDL's audio starts or stops.
std::mutex audio_mutex;
bool has_complained = false;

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

/// Of three or five channels SDL would take the centre for the bass, so those become 5.1.
int card_channels_for(int channels) {
    return channels == 3 || channels == 5 ? surround_channels : channels;
}

std::vector<float> to_surround(std::span<const float> samples, int channels) {
    std::vector<float> surround(samples.size() / channels * surround_channels);
    for (auto frame = surround.begin(); frame != surround.end(); frame += surround_channels) {
        std::ranges::copy(samples.first(front_channels), frame);
        std::ranges::copy(samples.first(channels).subspan(front_channels),
                          frame + front_channels + 1);
        samples = samples.subspan(channels);
    }
    return surround;
}

} // namespace

SdlCard::SdlCard(SoundFormat format)
    : format_(format), card_channels_(card_channels_for(format.channels)) {
    thread_local const SdlThreadData freed_with_the_thread;
    const std::lock_guard lock(audio_mutex);
    silence_alsa();

    // Without a callback of ours, SDL's own takes the sound from a queue.
    const SDL_AudioSpec wanted{.freq = format.sample_rate,
                               .format = AUDIO_F32SYS,
                               .channels = static_cast<Uint8>(card_channels_),
                               .samples = static_cast<Uint16>(chunk_frames())};
    has_started_sdl_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (has_started_sdl_) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (is_open())
        SDL_PauseAudioDevice(device_, 0);
    else if (!std::exchange(has_complained, true))
        std::fprintf(stderr, "Chimeforge: no sound card, so playing silently (%s)\n",
                     SDL_GetError());
}

SdlCard::~SdlCard() {
    const std::lock_guard lock(audio_mutex);
    if (is_open()) SDL_CloseAudioDevice(device_);
    // SDL chooses its driver as it starts, and would stay with one that has no card.
    if (has_started_sdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// At most 25 ms. Longer ones would blur the position, and shorter ones stutter on a busy machine.
int SdlCard::chunk_frames() const {
    return static_cast<int>(std::bit_floor(static_cast<unsigned>(format_.sample_rate / 40)));
}

void SdlCard::queue(std::span<const float> samples) {
    if (!is_open()) return;
    std::vector<float> widened;
    if (card_channels_ != format_.channels)
        samples = widened = to_surround(samples, format_.channels);
    SDL_QueueAudio(device_, samples.data(), samples.size_bytes());
}

void SdlCard::clear() {
    if (is_open()) SDL_ClearQueuedAudio(device_);
}

std::int64_t SdlCard::frames_waiting() const {
    return SDL_GetQueuedAudioSize(device_) / (card_channels_ * std::int64_t{sizeof(float)});
}

} // namespace platform
