#pragma once

#include "platform/graphics/internal/handle_table.h"
#include "platform/shell/internal/bar_list.h"
#include "platform/shell/internal/compositor.h"
#include "platform/shell/internal/input_router.h"
#include "platform/shell/internal/menu.h"
#include "platform/shell/internal/overlay.h"
#include "platform/shell/internal/theme.h"
#include "platform/windows/internal/window_system.h"

#include <atomic>

namespace platform {

/// What the calls of this folder work on. The Device owns it.
struct ShellState final : Shell {
    ShellState(const DeviceSettings& settings, WindowSystem& system);
    ~ShellState() override;
    ShellState(const ShellState&) = delete;
    ShellState& operator=(const ShellState&) = delete;

    /// Null without a device and off the window thread.
    static ShellState* current();
    static inline std::atomic<int> boots = 0;

    void route(const InputEvent& event) override { input.route(event); }
    bool go_on_closing() override { return input.go_on_closing(); }
    bool is_key_down(int key) const override { return input.is_down(key); }
    std::u16string composed_text() const override { return input.composed_text(); }
    void present() override { compositor.present(); }
    SIZE screen() const override { return theme.screen(); }
    RECT between_bars() const override { return theme.between_bars(); }
    Pixel ground() const override { return palette::ground; }

    void rotate();
    /// Posts WM_WININICHANGE to every top-level window.
    void announce(WPARAM setting);

    const DeviceKind kind;
    Host& host;
    WindowList& windows;
    MessagePump& pump;

    Theme theme;
    HandleTable<HMENU, Menu> menus;
    BarList bars{*this};
    /// The open pop-up menus and message boxes. The last takes the input.
    std::vector<Overlay*> overlays;
    bool input_panel_up = false;
    std::optional<POINT> held_point;
    InputRouter input{*this};
    Compositor compositor{*this};
};

} // namespace platform
