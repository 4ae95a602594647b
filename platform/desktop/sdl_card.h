#pragma once

#include "platform/host/speaker.h"

#include <SDL.h>

namespace platform {

/// One stream on the desktop's sound card. Each looks for the card anew, since a sound server may
/// come and go. The first that finds none says so; one that is not open drops what it is given.
class SdlCard {
public:
    explicit SdlCard(SoundFormat format);
    ~SdlCard();
    SdlCard(const SdlCard&) = delete;
    SdlCard& operator=(const SdlCard&) = delete;

    bool is_open() const { return device_ != 0; }

    /// The card takes sound in chunks of this length, and holds two of them.
    int chunk_frames() const;

    void queue(std::span<const float> samples);
    void clear();
    /// Queued, and not yet taken by the card.
    std::int64_t frames_waiting() const;

private:
    const SoundFormat format_;
    const int card_channels_;
    bool has_started_sdl_ = false;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace platform
