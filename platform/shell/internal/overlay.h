#pragma once

#include "platform/host/host.h"
#include "platform/shell/internal/shell_view.h"
#include "platform/windows/handles.h"

namespace platform {

struct ShellState;

/// A part of the shell that lies over the windows and takes all input until it closes.
class Overlay {
public:
    enum class Program { runs_on, stands_still };

    virtual ~Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    /// Returns when the overlay has closed. It also closes when its owner leaves the screen, so
    /// that what the owner posted on its way out is left for the program's own loop.
    void run(HWND owner, Program program);
    void close() { open_ = false; }

    virtual void on_key(int key) = 0;
    virtual void on_pointer(const PointerEvent& event) = 0;
    virtual void on_rotated() = 0;
    virtual void describe(ShellView& view) const = 0;

protected:
    explicit Overlay(ShellState& shell) : shell_(shell) {}

    virtual bool is_stale() const { return false; }

    ShellState& shell_;

private:
    void dispatch_one();

    bool open_ = true;
};

} // namespace platform
