#include "platform/shell/internal/input_router.h"

#include "platform/shell/internal/shell_state.h"
#include "platform/windows/input.h"

namespace platform {
namespace {

using Action = PointerEvent::Action;

bool repeats(int key) {
    return key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
}

bool is_press(const PointerEvent& event) {
    return event.action == Action::press || event.action == Action::second_press;
}

UINT pointer_message(Action action, const Window& window) {
    if (action == Action::move) return WM_MOUSEMOVE;
    if (action == Action::release) return WM_LBUTTONUP;
    const bool double_click = action == Action::second_press && (window.class_style & CS_DBLCLKS);
    return double_click ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
}

} // namespace

void InputRouter::route(const InputEvent& event) {
    std::visit([this](const auto& which) { on(which); }, event);
}

void InputRouter::on(const KeyEvent& event) {
    if (!event.down) {
        if (const auto held = keys_down_.extract(event.key)) deliver(event, held.mapped());
        return;
    }
    if (is_down(event.key) && event.key != 0 && !repeats(event.key)) return;

    const Delivery delivery = take_press(event.key);
    keys_down_.insert_or_assign(event.key, delivery);
    deliver(event, delivery);
}

/// Lets the shell act on a key, and says what is left for the window.
InputRouter::Delivery InputRouter::take_press(int key) {
    if (!shell_.overlays.empty()) {
        shell_.overlays.back()->on_key(key);
        return Delivery::none;
    }
    if (!shell_.windows.input_target()) return Delivery::none;

    if (key == VK_TSOFT1 || key == VK_TSOFT2) {
        // Without this, a window that has no bar could offer its OK button to the stylus alone.
        if (!shell_.bars.press_soft_key(key) && key == VK_TSOFT1) press_ok_button();
        return Delivery::none;
    }

    const MenuBar* bar = key == VK_TBACK ? shell_.bars.find(shell_.bars.shown()) : nullptr;
    const int override_flags = bar ? bar->back_key_override : 0;
    if (override_flags & SHMBOF_NOTIFY) return Delivery::as_hot_key;
    return override_flags & SHMBOF_NODEFAULT ? Delivery::none : Delivery::as_key;
}

void InputRouter::deliver(const KeyEvent& event, Delivery delivery) {
    const Window* window = shell_.windows.input_target();
    if (!window) return;

    const auto key = static_cast<WPARAM>(event.key);
    if (delivery == Delivery::as_hot_key)
        PostMessageW(window->handle, WM_HOTKEY, key,
                     MAKELPARAM(event.down ? 0 : MOD_KEYUP, event.key));
    if (delivery == Delivery::as_key)
        Switchboard::instance().post(
            {window->handle, event.down ? WM_KEYDOWN : WM_KEYUP, key, 0, event.character});
}

void InputRouter::press_ok_button() {
    const Window* window = shell_.windows.input_target();
    if (window && window->has_ok_button) PostMessageW(window->handle, WM_COMMAND, IDOK);
}

void InputRouter::on(const TextEvent& event) {
    const Window* window = shell_.windows.input_target();
    if (!window || !shell_.overlays.empty()) return;
    composed_text_ = event.text;
    PostMessageW(window->handle, WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
}

void InputRouter::on(const PointerEvent& event) {
    if (is_press(event)) begin_stroke(event);
    const Pen pen = pen_;
    const bool release = event.action == Action::release;
    if (release) pen_ = Pen::up;

    if (pen == Pen::ignored) return;
    if (pen == Pen::on_bar) return point_at_bar(event);
    if (!shell_.overlays.empty()) return shell_.overlays.back()->on_pointer(event);
    if (pen == Pen::on_ok_button && release && pen_target_at(event.point) == pen &&
        !has_scene_changed())
        return press_ok_button();
    if (pen == Pen::on_window || (pen == Pen::up && !release)) point_at_window(event);
}

/// A stroke belongs to what it began on. The second of a double click was aimed at what the first
/// was, and so at nothing that has come since.
void InputRouter::begin_stroke(const PointerEvent& press) {
    const bool is_misdirected = press.action == Action::second_press && has_scene_changed();
    pen_ = is_misdirected ? Pen::ignored : pen_target_at(press.point);
    scene_at_press_ = shell_.windows.scene();
}

bool InputRouter::has_scene_changed() const {
    return shell_.windows.scene() != scene_at_press_;
}

InputRouter::Pen InputRouter::pen_target_at(POINT point) const {
    if (!shell_.overlays.empty()) return Pen::elsewhere;

    const ShellView view = describe_shell(shell_);
    if (view.menu_bar.area.contains(point)) return Pen::on_bar;
    if (view.title_bar.ok_button.value_or(RECT{}).contains(point)) return Pen::on_ok_button;
    if (view.title_bar.area.contains(point) || view.input_panel.value_or(RECT{}).contains(point))
        return Pen::elsewhere;
    return Pen::on_window;
}

void InputRouter::point_at_bar(const PointerEvent& event) {
    const bool usable = !has_scene_changed() && shell_.windows.input_target();
    auto button = usable ? shell_.bars.button_at(event.point) : std::nullopt;
    if (is_press(event)) pressed_button_ = button;
    if (button != pressed_button_) button.reset();

    const bool release = event.action == Action::release;
    shell_.bars.highlight(release ? std::nullopt : button);
    if (release && button) shell_.bars.press(*button);
}

void InputRouter::point_at_window(const PointerEvent& event) {
    WindowList& windows = shell_.windows;
    const Window* window = windows.find(windows.capture());
    if (!window) window = windows.find_at(event.point);
    if (!window || !window->enabled) return;

    const HWND handle = window->handle;
    const POINT origin = top_left(window->rect);
    PostMessageW(handle, pointer_message(event.action, *window), 0,
                 MAKELPARAM(saturate(std::int64_t{event.point.x} - origin.x),
                            saturate(std::int64_t{event.point.y} - origin.y)));
    if (is_press(event) && handle != windows.active()) SetForegroundWindow(handle);
}

void InputRouter::on(RotateEvent) {
    shell_.rotate();
}

void InputRouter::on(CloseEvent) {
    closing_ = true;
    asked_to_close_.clear();
}

bool InputRouter::go_on_closing() {
    if (!closing_) return false;
    if (!shell_.overlays.empty()) {
        shell_.overlays.back()->close();
        return true;
    }

    // With no window yet, the request waits for the first.
    const auto windows = shell_.windows.handles(&Window::is_on_screen);
    if (windows.empty()) return false;

    const bool refused = !asked_to_close_.insert(windows.front()).second;
    closing_ = !refused && windows.size() > 1;
    return !refused && PostMessageW(windows.front(), WM_CLOSE);
}

} // namespace platform
