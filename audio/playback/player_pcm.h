#pragma once

#include "audio/pipeline/blocks.h"
#include "audio/pipeline/stage.h"

#include <memory>

namespace audio {

class FileReader;
class PlayerPCMImpl;

/// Plays what its provider gives. A thread of its own pulls, and so reads and decodes, about 1.2 s
/// ahead of what is heard. It reports nothing back.
///
/// Connect a provider before play(). Call stop() before disconnecting it or connecting another.
class PlayerPCM final : public Consumer<PCMData> {
public:
    PlayerPCM();
    ~PlayerPCM() override;

    /// Each tells whether the request reached the player's thread. A stop drops all that is queued,
    /// however soon a play follows.
    bool play();
    bool stop();

    /// Moves the reader at the head of the connected chain, and drops all that is queued, so that
    /// the new place is heard at once and heard_position() stays true.
    void seek(FileReader& reader, int units);

    /// The frames that have been pulled and not yet heard.
    int latency() const;

    /// What is being heard, in the units of the reader at the head of the connected chain: its
    /// position less the latency, both taken at one moment, and never below 0.
    int heard_position(const FileReader& reader) const;

    /// A fatal error: the player only pulls.
    void on_data(const PCMData& block) override;

private:
    std::unique_ptr<PlayerPCMImpl> impl_;
};

} // namespace audio
