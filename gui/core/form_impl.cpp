#include "gui/core/form_impl.h"

#include "base/os/application.h"
#include "base/os/log.h"
#include "gui/core/form.h"
#include "platform/shell/resources.h"
#include "platform/shell/system_info.h"
#include "platform/windows/input.h"
#include "platform/windows/painting.h"
#include "platform/windows/tick_count.h"
#include "platform/windows/window.h"

#include <cstring>

namespace tessel {

namespace {

using namespace platform;

constexpr UINT icon_resource = 116;

HWND create_window(HWND owner) {
    const os::Application& application = *os::Application::get_instance();
    // This fails for every window but the first, which is just as well.
    RegisterClassW({.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                    .lpfnWndProc = DefWindowProcW,
                    .hIcon = LoadIconW(application.get_hinstance(), icon_resource),
                    .lpszClassName = application.get_class_name()});

    const DWORD main_style = is_smartphone() ? 0 : WS_SYSMENU;
    const DWORD style = (owner != HWND{} ? WS_POPUP : main_style) | WS_VISIBLE | WS_CLIPCHILDREN;
    const HWND window = CreateWindowExW(application.get_class_name(), u"Loading...", style,
                                        CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, owner);
    UpdateWindow(window);
    return window;
}

Point point_of(const MSG& message) {
    const POINT point = MAKEPOINTS(message.lParam);
    return {point.x, point.y};
}

} // namespace

FormImpl::FormImpl(Form& form, HWND owner)
    : form_(form), painter_(form), pointer_(form), menu_bar_(create_menu_bar(form)) {
    attach(create_window(owner));
}

FormImpl::~FormImpl() {
    const HWND window = get_window();
    detach();
    DestroyWindow(window);
}

void FormImpl::update_menu_bar() {
    if (form_.has_menu_main()) menu_bar_->rebuild();
}

ControlSubclass::Claim FormImpl::on_message(const MSG& message) {
    // These are no occasion to rebuild the bar.
    switch (message.message) {
    case WM_SETFOCUS: log_focus_change(message); return 0;
    case WM_CLOSE: on_close(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_IME_COMPOSITION: on_composition(message.lParam); return std::nullopt;
    }
    const Claim claim = handle(message);
    update_menu_bar();
    return claim;
}

ControlSubclass::Claim FormImpl::handle(const MSG& message) {
    const WPARAM wparam = message.wParam;
    const LPARAM lparam = message.lParam;
    switch (message.message) {
    case WM_TIMER: form_.on_timer(static_cast<int>(wparam)); break;
    case WM_PAINT: painter_.paint(); return 0;
    case WM_SIZE: on_size(wparam, lparam); break;
    case WM_ACTIVATE: return on_activate(wparam != WA_INACTIVE);
    case WM_KILLFOCUS: log_focus_change(message); break;
    case WM_WININICHANGE:
    case settings_change_message: on_settings_change(wparam); break;
    case WM_COPYDATA: on_copy_data(*reinterpret_cast<const COPYDATASTRUCT*>(lparam)); break;
    case WM_COMMAND: menu_bar_->on_command(wparam); break;
    case WM_INITMENUPOPUP: menu_bar_->on_init_popup(HMENU{wparam}, LOWORD(lparam)); break;
    case WM_HOTKEY: menu_bar_->on_hotkey(wparam, lparam); break;
    case WM_MOUSEMOVE: form_.mouse_move(point_of(message)); break;
    case WM_LBUTTONDOWN: pointer_.on_down(point_of(message)); break;
    case WM_LBUTTONDBLCLK: pointer_.on_double_click(point_of(message)); break;
    case WM_LBUTTONUP: pointer_.on_up(point_of(message)); break;
    case WM_CAPTURECHANGED: pointer_.on_capture_changed(); break;
    default: on_key_message(message);
    }
    return std::nullopt;
}

void FormImpl::on_size(WPARAM kind, LPARAM size) {
    if (kind == SIZE_MINIMIZED) return;
    form_.set_size({}, {LOWORD(size), HIWORD(size)});
    painter_.reset();
}

ControlSubclass::Claim FormImpl::on_activate(bool active) {
    os::log() << (active ? "WM_ACTIVATE\n" : "WM_ACTIVATE WA_INACTIVE\n");
    if (is_smartphone()) return active && form_.owns_native_focus() ? Claim(0) : std::nullopt;

    form_.set_active(active);
    if (active) {
        form_.place();
        menu_bar_->set_visible(IsWindowVisible(get_window()));
    }
    return std::nullopt;
}

void FormImpl::log_focus_change(const MSG& message) const {
    if (!is_smartphone()) return;
    const bool gained = message.message == WM_SETFOCUS;
    const char* const name = gained ? "WM_SETFOCUS" : "WM_KILLFOCUS";
    const HWND other{message.wParam};
    const HWND parent = GetParent(other);
    os::log() << name << " hwnd=" << static_cast<long>(get_window())
              << (gained ? " old_hwnd=" : " new_hwnd=") << static_cast<long>(other)
              << " par=" << static_cast<long>(parent) << "\n"
              << name << (gained ? " from " : " to ")
              << (parent == get_window() ? "us\n" : "another app\n");
}

void FormImpl::on_close() {
    os::log() << static_cast<long>(GetTickCount()) << " WM_CLOSE received\n";
    if (!form_.can_close()) return;
    closed_ = true;
    const HWND parent = GetParent(get_window());
    PostMessageW(get_window(), end_modal_message);
    if (parent != HWND{}) SetForegroundWindow(parent);
    ShowWindow(get_window(), SW_HIDE);
}

void FormImpl::forget_close() {
    closed_ = false;
    // Left in the queue, these would end the loop of the form underneath.
    MSG stale;
    while (PeekMessageW(stale, get_window(), end_modal_message, end_modal_message, PM_REMOVE)) {
    }
}

void FormImpl::on_settings_change(WPARAM what) {
    const bool screen_changed = what == SETTINGCHANGE_RESET || what == SPI_SETWORKAREA;
    if (screen_changed) form_.on_command(u"#ScreenResolution#");
    if (screen_changed || what == SPI_SETSIPINFO) form_.place();
}

void FormImpl::on_copy_data(const COPYDATASTRUCT& data) {
    if (data.dwData != 0) return;
    // The bytes need not be aligned as characters are.
    std::u16string text(data.cbData / sizeof(char16_t), u'\0');
    if (!text.empty()) std::memcpy(text.data(), data.lpData, text.size() * sizeof(char16_t));
    form_.bring_to_front(text);
}

void FormImpl::on_key_message(const MSG& message) {
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (is_smartphone()) form_.on_key_down(map_key(message.wParam));
        break;
    case WM_CHAR:
        if (is_smartphone()) send_character(message.wParam);
        break;
    case key_press_message:
        if (is_smartphone() || send_character(message.lParam)) break;
        form_.on_key_down(map_key(message.wParam));
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP: form_.on_key_up(map_key(message.wParam)); break;
    }
}

/// True when the form consumed it.
bool FormImpl::send_character(WPARAM character) {
    const char16_t unit = LOWORD(character);
    return is_printable(character) && form_.on_char({&unit, 1});
}

void FormImpl::on_composition(LPARAM flags) {
    if (!(flags & GCS_RESULTSTR)) return;
    const HIMC context = ImmGetContext(get_window());
    const std::u16string text = ImmGetCompositionStringW(context, GCS_RESULTSTR);
    ImmReleaseContext(get_window(), context);
    form_.on_char(text);
}

void bring_window_to_front(HWND window) {
    if (IsWindowEnabled(window)) {
        SetForegroundWindow(window);
        return;
    }
    EnumWindows([window](HWND candidate) {
        if (!IsWindowEnabled(candidate) || GetParent(candidate) != window) return true;
        SetForegroundWindow(candidate);
        return false;
    });
}

} // namespace tessel
