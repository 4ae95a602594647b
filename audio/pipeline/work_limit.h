#pragma once

#include "base/liba/nocopy.h"

#include <chrono>

namespace audio {

/// Bounds a piece of work that the user's window may have to wait for: opening a file, a seek,
/// feeding the sound card, a step of a conversion. While one lives on a thread, the readers that
/// the thread drives give up, as failed, once it has worked for a quarter of a second.
///
/// Sound files need a small part of that. What counts is processor time, so that neither slow
/// storage nor a busy or suspended computer fails them. Of nested limits, the outermost holds.
class WorkLimit : liba::Nocopy {
public:
    WorkLimit();
    ~WorkLimit();

    /// For the calling thread. Cheap enough for inner loops.
    static bool is_reached();

    /// Lifts the limit on the thread for a while, for work that is known to end soon: the time
    /// that it takes still counts once the pause is over.
    class Pause : liba::Nocopy {
    public:
        Pause();
        ~Pause();

    private:
        const WorkLimit* const paused_;
    };

private:
    /// Before then, the thread cannot have worked for long enough.
    mutable std::chrono::steady_clock::time_point next_look_;
    const std::chrono::nanoseconds worked_before_;
};

} // namespace audio
