/*
 * Chooses, from a button's action and the kind of device, the object that carries the action out.
 * Depending on the choice, the button stays on the form, becomes the window's title, closes the
 * window, or is reached through a soft key or the title bar's OK button. create_button_impl()
 * picks one of two switches, and each ends in a default, so a button gets an object for whatever
 * action it has. Objects that change the title bar do so in their constructors, so making one
 * already has a visible effect.
 */
#include "gui/controls/button_impl.h"

#include "base/os/log.h"
#include "gui/controls/button.h"
#include "gui/controls/menu_button_impl.h"
#include "gui/core/form.h"
#include "gui/core/subclass.h"
#include "platform/shell/shell_calls.h"
#include "platform/windows/window.h"

namespace tessel {

namespace {

using namespace platform;
using Impl = std::unique_ptr<ControlButtonImpl>;

HWND window_of(const ControlButtonBase& button) {
    return button.get_form().get_window();
}

void post_close(const ControlButtonBase& button, std::string_view sender) {
    os::log() << sender << " WM_CLOSE sent\n";
    // Posted, so this returns before the window handles the message, and the rest of the click,
    // including the call to the parent, can still follow.
    PostMessageW(window_of(button), WM_CLOSE);
}

/// Shows the title bar's OK button, and lets that click a button.
class TitleBarOk final : ControlSubclass {
public:
    explicit TitleBarOk(ControlButtonBase& button) : button_(button) {
        SHDoneButton(window_of(button), SHDB_SHOW);
        attach(window_of(button));
    }
    // Uses the window it attached to and does not go through the button, which may itself be in
    // the middle of its destruction.
    ~TitleBarOk() override { SHDoneButton(get_window(), SHDB_HIDE); }

private:
    // Only the low word is compared, so a wParam of 0x00010001 counts as IDOK, which is 1. The
    // result is a constant because no member may be read after the click.
    Claim on_message(const MSG& message) override {
        // The click may destroy this object.
        if (message.message == WM_COMMAND && LOWORD(message.wParam) == IDOK) button_.click();
        return std::nullopt;
    }

    ControlButtonBase& button_;
};

class ControlButtonImplCaptionPocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplCaptionPocket(ControlButtonBase& owner)
        : ControlButtonImpl(owner, Presence::none) {
        // The button reports only later changes made by set_text(). A text read from the skin
        // reaches the title through this call, at each reload too.
        on_text_changed(owner.get_text());
    }

    void on_text_changed(const std::u16string& text) override {
        SetWindowTextW(window_of(owner()), text);
    }
};

class ControlButtonImplCaptionSmartphone final : public ControlButtonImpl {
public:
    explicit ControlButtonImplCaptionSmartphone(ControlButtonBase& owner)
        : ControlButtonImpl(owner, Presence::none) {
        // Puts the text from the skin in the title at once, since the button reports only changes
        // made by set_text().
        on_text_changed(owner.get_text());
    }

    void on_text_changed(const std::u16string& text) override {
        constexpr WPARAM redraw_title = 4;
        const HWND window = window_of(owner());
        os::log() << "Setting gext of hwnd=" << static_cast<long>(window) << " to {" << text
                  << "\n";
        SetWindowTextW(window, text);
        const HWND tray = FindWindowW(u"tray", u"tray");
        // The check matters where there is no such window: on Windows, posting to a null handle
        // puts the message in the calling thread's own queue.
        if (tray != HWND{}) PostMessageW(tray, WM_USER, redraw_title);
    }
};

class ControlButtonImplClosePocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplClosePocket(ControlButtonBase& owner)
        : ControlButtonImpl(owner, Presence::focusable) {}

    void on_click(const ClickEvent&) override {
        post_close(owner(), "ControlButtonImplClosePocket");
    }
};

class ControlButtonCloseSmartphone final : public ControlButtonImplMenu {
public:
    explicit ControlButtonCloseSmartphone(ControlButtonBase& owner)
        : ControlButtonImplMenu(owner, u"") {}

    void on_click(const ClickEvent&) override {
        post_close(owner(), "ControlButtonCloseSmartphone");
    }
};

// The button leaves the form, and the title bar's OK button clicks it instead. That button is
// shown for as long as this object lives.
class ControlButtonImplOKPocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplOKPocket(ControlButtonBase& owner)
        : ControlButtonImpl(owner, Presence::none), ok_(owner) {}

private:
    TitleBarOk ok_;
};

// Can be clicked in two ways: by the left soft key, through the base class, and by the title bar's
// OK button.
class ControlButtonImplMenu5PocketOK final : public ControlButtonImplMenu {
public:
    explicit ControlButtonImplMenu5PocketOK(ControlButtonBase& owner)
        : ControlButtonImplMenu(owner, left_softkey_item), ok_(owner) {}

private:
    TitleBarOk ok_;
};

Impl plain(ControlButtonBase& button, Presence presence) {
    return std::make_unique<ControlButtonImpl>(button, presence);
}

Impl create_for_smartphone(ControlButtonBase& button) {
    const auto menu_item = [&](std::u16string_view item_id) -> Impl {
        return std::make_unique<ControlButtonImplMenu>(button, item_id);
    };
    switch (button.get_action()) {
        using enum ControlAction;
    case nothing:
        // A button without an action that stays on the form is painted and can be hit, but cannot
        // take the focus.
        return moves_into_smartphone_menu(button) ? menu_item(u"") : plain(button, Presence::drawn);
    case caption: return std::make_unique<ControlButtonImplCaptionSmartphone>(button);
    case button_close: return std::make_unique<ControlButtonCloseSmartphone>(button);
    case button_ok:
    case button_yes: return menu_item(left_softkey_item);
    case button_cancel: return menu_item(right_softkey_item);
    case button_no_menu: return plain(button, Presence::focusable);
    // Minimise and maximise buttons end here and are neither painted nor hit, while a Pocket PC
    // keeps them on the form.
    default: return plain(button, Presence::none);
    }
}

Impl create_for_pocket_pc(ControlButtonBase& button) {
    const auto drawn_and_on_soft_key = [&](std::u16string_view item_id) -> Impl {
        // Without soft keys the form is the only place left for the button. With them it is on
        // both, drawn and focusable as well as a menu item.
        if (!uses_soft_keys()) return plain(button, Presence::focusable);
        return std::make_unique<ControlButtonImplMenu>(button, item_id, Presence::focusable);
    };
    switch (button.get_action()) {
        using enum ControlAction;
    case nothing:
    case button_minimize:
    case button_maximize:
    case button_no_menu: return plain(button, Presence::focusable);
    case caption: return std::make_unique<ControlButtonImplCaptionPocket>(button);
    case button_close: return std::make_unique<ControlButtonImplClosePocket>(button);
    case button_ok:
        // Unlike Cancel and Yes, OK does not fall back to a plain button when there are no soft
        // keys: it leaves the form for the title bar.
        if (uses_soft_keys()) return std::make_unique<ControlButtonImplMenu5PocketOK>(button);
        return std::make_unique<ControlButtonImplOKPocket>(button);
    case button_cancel: return drawn_and_on_soft_key(right_softkey_item);
    case button_yes: return drawn_and_on_soft_key(left_softkey_item);
    default: return plain(button, Presence::none);
    }
}

} // namespace

Impl create_button_impl(ControlButtonBase& button) {
    return is_smartphone() ? create_for_smartphone(button) : create_for_pocket_pc(button);
}

} // namespace tessel
