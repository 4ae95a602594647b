#pragma once

#include "gui/menus/menu_bar.h"
#include "gui/menus/popup_menu.h"

#include <optional>
#include <vector>

namespace tessel {

/// The bar of a Pocket PC. The executable has the resources for five at a time.
class MenuManagerImplPocket final : public MenuManagerImpl {
public:
    enum class Mode {
        toolbar,   ///< A button for each item.
        soft_keys, ///< Two buttons, which share the items between them.
    };

    MenuManagerImplPocket(Form& form, Mode mode) : MenuManagerImpl(form), mode_(mode) {}
    ~MenuManagerImplPocket() override;

    void set_visible(bool visible) override;
    void on_command(platform::WPARAM command) override;
    void on_init_popup(platform::HMENU popup, platform::UINT button) override;

private:
    struct Button {
        MenuEntry entry;
        bool drops_down;
    };

    /// Lower numbers belong to the system, as IDOK does.
    static constexpr platform::UINT first_command = 100;

    void build() override;
    void load_toolbar_images();
    void show_items() override;
    std::vector<Button> wanted_buttons() const;
    void clear();
    void add_button(const Button& button);
    int toolbar_image(int index) const;
    std::optional<MenuEntry> popup_root(platform::UINT button) const;

    Mode mode_;
    std::optional<platform::UINT> resource_;
    /// The buttons' commands, then those of the latest pop-up.
    CommandTable commands_{first_command};
    platform::UINT first_popup_command_ = first_command;
    int first_image_ = -1;
    int image_count_ = 0;
};

} // namespace tessel
