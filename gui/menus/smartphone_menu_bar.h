#pragma once

#include "gui/menus/menu_bar.h"

namespace tessel {

/// The system's two soft keys. It also takes over the Back key, which goes to the form first and
/// leaves the program only when a main form has no use for it.
class MenuManagerImplSmartphone final : public MenuManagerImpl {
public:
    explicit MenuManagerImplSmartphone(Form& form) : MenuManagerImpl(form) {}

    void on_command(platform::WPARAM command) override;
    void on_hotkey(platform::WPARAM wparam, platform::LPARAM lparam) override;

private:
    void build() override;
    void show_items() override;
    void on_soft_key(SoftKey key);
    void on_back_pressed();
    void on_back_released();

    bool want_to_go_back_ = false;
};

} // namespace tessel
