#pragma once

#include "base/liba/nocopy.h"

#include <memory>

namespace liba {

/// A one-shot timer of the main thread. It needs the application object and its message loop.
class Timer : Nocopy {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The timer is idle again by now, and may be restarted or destroyed.
        virtual void on_timer(Timer* timer) = 0;
    };

    explicit Timer(Listener& listener);
    ~Timer();

    /// A running timer starts anew.
    void start(double seconds);
    void stop();
    bool is_active() const;

private:
    class Impl;

    std::unique_ptr<Impl> impl_;
    Listener& listener_;
};

} // namespace liba
