#pragma once

#include "platform/shell/internal/menu.h"
#include "platform/shell/internal/overlay.h"

#include <optional>
#include <vector>

namespace platform {

/// An open menu with its open sub-menus. It closes when the menu is destroyed.
class PopupMenu final : public Overlay {
public:
    /// The menu must not be empty. The alignment is given by TPM_ flags.
    PopupMenu(ShellState& shell, HMENU menu, POINT point, UINT alignment);

    std::optional<UINT> choice() const { return choice_; }

    void on_key(int key) override;
    void on_pointer(const PointerEvent& event) override;
    void on_rotated() override { close(); }
    void describe(ShellView& view) const override;

private:
    struct Level {
        Menu items; ///< A copy, since the program runs on and may change the menu.
        PopupView view;
        std::optional<int> current;
    };

    bool is_stale() const override;

    void open_level(HMENU menu, POINT point, UINT alignment);
    void close_level();
    /// Makes the first enabled row current, looking from one row on in a direction and around.
    void move_to_enabled(int from, int direction);
    void make_current(int row);
    void activate(int row);
    void point_at(POINT point, bool release);

    HMENU menu_;
    std::vector<Level> levels_;
    bool pressed_ = false;
    std::optional<UINT> choice_;
};

} // namespace platform
