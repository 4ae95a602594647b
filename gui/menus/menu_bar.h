#pragma once

#include "base/liba/nocopy.h"
#include "gui/menus/menu_entry.h"
#include "platform/windows/handles.h"

#include <memory>

namespace tessel {

class Form;

/// The bar at the foot of the screen that shows a form's menu items. The shell's window for it is
/// made by the first rebuild that finds the form visible.
class MenuManagerImpl : liba::Nocopy {
public:
    virtual ~MenuManagerImpl();

    void invalidate() { dirty_ = true; }
    /// Costs nothing unless the bar has been invalidated.
    void rebuild();
    virtual void set_visible(bool visible);

    // The form window's WM_COMMAND, WM_INITMENUPOPUP and WM_HOTKEY.
    virtual void on_command(platform::WPARAM command) = 0;
    virtual void on_init_popup(platform::HMENU /*popup*/, platform::UINT /*button*/) {}
    virtual void on_hotkey(platform::WPARAM, platform::LPARAM) {}

protected:
    enum class SoftKey { left, right };

    explicit MenuManagerImpl(Form& form) : form_(form) {}

    Form& form() const { return form_; }
    /// None until build() has succeeded.
    platform::HWND bar() const { return bar_; }
    /// For build(): makes the shell's bar from a menu-bar resource.
    bool create_bar(platform::HINSTANCE module, platform::UINT resource);
    void set_button(platform::UINT command, platform::UINT state, std::u16string_view caption);
    /// What the key stands for at this moment.
    MenuEntry softkey_root(SoftKey key, std::u16string_view id = u"#FakeId#") const;

private:
    virtual void build() = 0;
    virtual void show_items() = 0;

    Form& form_;
    platform::HWND bar_{};
    bool dirty_ = false;
};

/// The bar of this kind of device.
std::unique_ptr<MenuManagerImpl> create_menu_bar(Form& form);

} // namespace tessel
