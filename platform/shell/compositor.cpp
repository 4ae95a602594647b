#include "platform/shell/compositor.h"

#include "platform/device_state.h"
#include "platform/shell/shell_drawing.h"

#include <algorithm>

namespace platform {
namespace {

TitleBarView describe_title_bar(DeviceState& device) {
    TitleBarView view{device.theme.title_bar()};
    const Window* window = device.windows.find(device.windows.active());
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

ShellView describe_shell(DeviceState& device) {
    ShellView view{describe_title_bar(device), device.bars.view()};
    if (device.input_panel_up) view.input_panel = device.theme.input_panel();
    for (const Overlay* overlay : device.overlays)
        overlay->describe(view);
    view.held_point = device.held_point;
    return view;
}

void Compositor::present() {
    ShellView view = describe_shell(device_);
    RECT area = bounding(device_.windows.take_damage(), changed_area(shown_, view, device_.theme));
    shown_ = std::move(view);
    if (screen_.size() != device_.theme.screen()) {
        screen_ = Surface(device_.theme.screen());
        area = screen_.bounds();
    }

    area = intersection(area, screen_.bounds());
    if (area.empty()) return;
    compose(area);
    device_.host.present({screen_.size(), screen_.pixels()}, area);
}

void Compositor::compose(const RECT& area) {
    for (int y = area.top; y < area.bottom; ++y)
        std::ranges::fill(screen_.row(y).subspan(area.left, area.width()), palette::ground);

    const auto& windows = device_.windows.all();
    std::for_each(windows.rbegin(), windows.rend(), [&](const Window& window) {
        if (window.is_on_screen() && window.pixels.size() == screen_.size())
            copy_area(window.pixels, intersection(window.rect, area), screen_);
    });
    draw_shell(shown_, Painter(screen_, area, device_.theme));
}

} // namespace platform
