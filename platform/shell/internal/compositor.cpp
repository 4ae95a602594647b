#include "platform/shell/internal/compositor.h"

#include "platform/shell/internal/shell_drawing.h"
#include "platform/shell/internal/shell_state.h"

#include <algorithm>

namespace platform {
namespace {

TitleBarView describe_title_bar(ShellState& shell) {
    TitleBarView view{shell.theme.title_bar()};
    const Window* window = shell.windows.find(shell.windows.active());
    if (!window) return view;

    view.title = window->title;
    if (window->has_ok_button) {
        view.ok_button = view.area;
        view.ok_button->left = view.area.right - view.area.height() * 8 / 5;
    }
    return view;
}

void copy_area(const Surface& source, const RECT& area, Surface& target) {
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom; ++y)
        std::ranges::copy(source.row(y).subspan(area.left, area.width()), &target.at(area.left, y));
}

} // namespace

ShellView describe_shell(ShellState& shell) {
    ShellView view{describe_title_bar(shell), shell.bars.view()};
    if (shell.input_panel_up) view.input_panel = shell.theme.input_panel();
    for (const Overlay* overlay : shell.overlays)
        overlay->describe(view);
    view.held_point = shell.held_point;
    return view;
}

void Compositor::present() {
    ShellView view = describe_shell(shell_);
    RECT area = bounding(shell_.windows.take_damage(), changed_area(shown_, view, shell_.theme));
    shown_ = std::move(view);
    if (screen_.size() != shell_.theme.screen()) {
        screen_ = Surface(shell_.theme.screen());
        area = screen_.bounds();
    }

    area = intersection(area, screen_.bounds());
    if (area.empty()) return;
    compose(area);
    shell_.host.present({screen_.size(), screen_.pixels()}, area);
}

void Compositor::compose(const RECT& area) {
    for (int y = area.top; y < area.bottom; ++y)
        std::ranges::fill(screen_.row(y).subspan(area.left, area.width()), palette::ground);

    const auto& windows = shell_.windows.all();
    std::for_each(windows.rbegin(), windows.rend(), [&](const Window& window) {
        if (window.is_on_screen() && window.pixels.size() == screen_.size())
            copy_area(window.pixels, intersection(window.rect, area), screen_);
    });
    draw_shell(shown_, Painter(screen_, area, shell_.theme));
}

} // namespace platform
