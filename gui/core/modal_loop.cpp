#include "gui/core/modal_loop.h"

#include "gui/core/form.h"
#include "gui/core/form_impl.h"
#include "platform/windows/window.h"

#include <optional>
#include <vector>

namespace tessel {

namespace {

using namespace platform;

/// Keeps all forms but one from the user, and finally hands the foreground to that one's owner.
class FormDisabler : liba::Nocopy {
public:
    explicit FormDisabler(const Form& modal) : owner_(modal.get_owner()->get_window()) {
        for (const Form* form : Form::get_live_forms()) {
            if (form != &modal && IsWindowEnabled(form->get_window())) {
                disabled_.push_back(form->get_window());
            }
        }
        for (const HWND window : disabled_)
            EnableWindow(window, false);
    }

    ~FormDisabler() {
        // The handle of a form that has gone meanwhile is stale, and does no harm.
        for (const HWND window : disabled_)
            EnableWindow(window, true);
        if (IsWindowVisible(owner_)) bring_window_to_front(owner_);
    }

private:
    HWND owner_;
    std::vector<HWND> disabled_;
};

/// Joins a key with the character it typed, so that the key counts only if no one wants the text.
void send_key_press(const MSG& message) {
    MSG typed = message;
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (!PeekMessageW(typed, {}, WM_CHAR, WM_CHAR, PM_REMOVE)) typed.wParam = 0;
    } else if (message.message != WM_CHAR) {
        return;
    }
    const LPARAM character = is_printable(typed.wParam) ? static_cast<LPARAM>(typed.wParam) : 0;
    SendMessageW(message.hwnd, key_press_message, message.wParam, character);
}

} // namespace

bool pump_message(const MSG& message) {
    TranslateMessage(message);
    DispatchMessageW(message);
    if (message.message == end_modal_message) return false;
    if (!is_smartphone()) send_key_press(message);
    return true;
}

void run_modal_loop(Form& form, FormImpl& window) {
    std::optional<FormDisabler> disabler;
    if (form.get_owner()) disabler.emplace(form);
    if (!window.is_closed() && !IsWindowVisible(form.get_window())) {
        // The form has run before, and closing hid it.
        ShowWindow(form.get_window(), SW_SHOW);
        form.refresh_menu();
    }
    window.update_menu_bar();

    // The end message alone will not do: the loop of a menu, a message box or another form may
    // have taken it.
    MSG message;
    while (!window.is_closed() && GetMessageW(message) && pump_message(message)) {
    }
    window.forget_close();
}

} // namespace tessel
