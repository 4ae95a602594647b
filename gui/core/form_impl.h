#pragma once

#include "gui/core/form_painter.h"
#include "gui/core/form_pointer.h"
#include "gui/core/subclass.h"
#include "gui/menus/menu_bar.h"

#include <memory>

namespace tessel {

/// On Pocket PC, a key press and its character in one. wParam: the virtual key. lParam: the
/// printable character that it types, or 0.
constexpr platform::UINT key_press_message = platform::WM_USER + 2;
/// Means the same as WM_WININICHANGE.
constexpr platform::UINT settings_change_message = platform::WM_USER + 4;
/// Posted by a window that has accepted WM_CLOSE. It ends the innermost modal loop.
constexpr platform::UINT end_modal_message = platform::WM_USER + 33;

/// Control characters are keys, not text.
constexpr bool is_printable(platform::WPARAM character) {
    return character >= u' ';
}

/// A form's window. It turns the window's messages into operations of the form.
class FormImpl final : public ControlSubclass {
public:
    /// The window is visible at once.
    FormImpl(Form& form, platform::HWND owner);
    ~FormImpl() override;

    FormPainter& get_painter() { return painter_; }
    MenuManagerImpl& get_menu_bar() { return *menu_bar_; }
    /// Rebuilds the bar if the form has one and its items have changed.
    void update_menu_bar();

    /// Whether WM_CLOSE has been accepted since the last modal loop ended.
    bool is_closed() const { return closed_; }
    void forget_close();

    Claim on_message(const platform::MSG& message) override;

private:
    Claim handle(const platform::MSG& message);
    void on_size(platform::WPARAM kind, platform::LPARAM size);
    Claim on_activate(bool active);
    void log_focus_change(const platform::MSG& message) const;
    void on_close();
    void on_settings_change(platform::WPARAM what);
    void on_copy_data(const platform::COPYDATASTRUCT& data);
    void on_key_message(const platform::MSG& message);
    bool send_character(platform::WPARAM character);
    void on_composition(platform::LPARAM flags);

    Form& form_;
    FormPainter painter_;
    FormPointer pointer_;
    std::unique_ptr<MenuManagerImpl> menu_bar_;
    bool closed_ = false;
};

/// A window that a modal form has disabled hands the foreground to that form.
void bring_window_to_front(platform::HWND window);

} // namespace tessel
