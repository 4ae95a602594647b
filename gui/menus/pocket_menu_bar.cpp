#include "gui/menus/pocket_menu_bar.h"

#include "base/os/application.h"
#include "base/os/log.h"
#include "gui/core/form.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/menus.h"
#include "platform/shell/resources.h"

namespace tessel {

namespace {

using namespace platform;
using Mode = MenuManagerImplPocket::Mode;

/// The buttons that the soft-key resources come with.
constexpr UINT placeholder_commands[] = {40000, 40001};

struct ImageStrip {
    UINT resource;
    int image_size;
};

constexpr ImageStrip small_images{115, 16};
constexpr ImageStrip large_images{125, 32};
constexpr int large_images_dpi = 192;

/// The menu-bar resources that no bar is using.
std::vector<UINT>& free_resources(Mode mode) {
    static std::vector<UINT> toolbars{117, 118, 119, 120, 121};
    static std::vector<UINT> soft_key_bars{1117, 1118, 1119, 1120, 1121};
    return mode == Mode::toolbar ? toolbars : soft_key_bars;
}

HINSTANCE program_module() {
    return os::Application::get_instance()->get_hinstance();
}

void append_button(HWND bar, const TBBUTTON& button) {
    const LRESULT position = SendMessageW(bar, TB_BUTTONCOUNT);
    SendMessageW(bar, TB_INSERTBUTTON, position, reinterpret_cast<LPARAM>(&button));
}

} // namespace

MenuManagerImplPocket::~MenuManagerImplPocket() {
    if (!resource_) return;
    free_resources(mode_).push_back(*resource_);
    os::log() << "~MenuManagerImplPocket() returning id" << static_cast<int>(*resource_) << "\n";
}

void MenuManagerImplPocket::set_visible(bool visible) {
    if (bar() != HWND{}) {
        os::log() << "MenuManagerImplPocket::set_visible=" << (visible ? "true" : "false") << "\n";
    }
    MenuManagerImpl::set_visible(visible);
}

void MenuManagerImplPocket::build() {
    // A second attempt after a failure keeps the resource of the first.
    if (!resource_) {
        std::vector<UINT>& pool = free_resources(mode_);
        if (pool.empty()) {
            os::fatal_error(u"ControlMenuMainImpl",
                            u"Add more tolbar ids to the resource file! :)");
        }
        resource_ = pool.back();
        pool.pop_back();
    }
    os::log() << "MenuManagerImplPocket::build() creating " << static_cast<int>(*resource_) << "\n";
    if (!create_bar(program_module(), *resource_)) os::log() << "ERROR: SHCreateMenuBar failed\n";

    if (mode_ == Mode::toolbar) {
        load_toolbar_images();
        return;
    }
    os::log() << "MenuManagerImplPocket::build() creating softbuttons\n";
    for (const UINT command : placeholder_commands)
        set_button(command, TBSTATE_INDETERMINATE, u"");
}

void MenuManagerImplPocket::load_toolbar_images() {
    os::log() << "MenuManagerImplPocket::build() loading bitmaps\n";
    const ScreenDC screen{GetDC()};
    ImageStrip strip = large_images;
    OwnedBitmap bitmap;
    if (GetDeviceCaps(screen.get(), LOGPIXELSX) == large_images_dpi) {
        bitmap = OwnedBitmap(LoadBitmapW(program_module(), strip.resource));
    }
    if (!bitmap) {
        strip = small_images;
        bitmap = OwnedBitmap(LoadBitmapW(program_module(), strip.resource));
    }
    if (!bitmap) os::log() << "ERROR: LoadBitmap failed\n";

    const std::optional<BITMAP> info = GetObjectW(bitmap.get());
    if (!info) {
        os::log() << "ERROR: Toolbar image failed to load\n";
        return;
    }
    image_count_ = info->bmWidth / strip.image_size;
    first_image_ = CommandBar_AddBitmap(bar(), program_module(), strip.resource, image_count_,
                                        strip.image_size, strip.image_size);
}

void MenuManagerImplPocket::show_items() {
    // Collecting them calls handlers, which must not find the bar half built.
    const std::vector<Button> buttons = wanted_buttons();
    clear();
    for (const Button& button : buttons) {
        add_button(button);
        const bool is_last = mode_ == Mode::toolbar && &button == &buttons.back();
        if (button.entry.separator_after && !is_last)
            append_button(bar(), {.fsStyle = TBSTYLE_SEP});
    }
    first_popup_command_ = commands_.end();
}

std::vector<MenuManagerImplPocket::Button> MenuManagerImplPocket::wanted_buttons() const {
    std::vector<Button> buttons;
    if (mode_ == Mode::toolbar) {
        for (MenuManager::Item* item : form().get_menu_manager().get_items())
            buttons.push_back({item->get_entry(), item->is_submenu()});
        return buttons;
    }
    for (const SoftKey key : {SoftKey::left, SoftKey::right}) {
        MenuEntry root = softkey_root(key);
        const bool drops_down = !root.children.empty();
        buttons.push_back({std::move(root), drops_down});
    }
    return buttons;
}

void MenuManagerImplPocket::clear() {
    for (LRESULT count = SendMessageW(bar(), TB_BUTTONCOUNT); count > 0; --count)
        SendMessageW(bar(), TB_DELETEBUTTON, 0);
    commands_.cut_at(first_command);
}

void MenuManagerImplPocket::add_button(const Button& button) {
    const MenuEntry& entry = button.entry;
    os::log() << "wince_bug_resource_id=" << entry.image_index << " text=" << entry.text
              << " id=" << entry.id << "\n";
    std::u16string caption = entry.text;
    std::erase(caption, u'&');

    TBBUTTON native{.iBitmap = toolbar_image(entry.image_index),
                    .idCommand = commands_.add(entry),
                    .fsState = entry.enabled ? TBSTATE_ENABLED : 0,
                    .fsStyle = caption.empty() ? TBSTYLE_BUTTON : TBSTYLE_AUTOSIZE,
                    .iString = caption};
    if (button.drops_down) {
        native.fsStyle |= TBSTYLE_DROPDOWN | TBSTYLE_NO_DROPDOWN_ARROW;
        native.dwData = CreatePopupMenu();
    }
    append_button(bar(), native);
}

int MenuManagerImplPocket::toolbar_image(int index) const {
    if (index < 0 || first_image_ < 0) return I_IMAGENONE;
    if (index >= image_count_) {
        os::log() << "ERROR: invalid toolbar image requested. wince_bug_resource_id=" << index
                  << "\n";
        return I_IMAGENONE;
    }
    os::log() << "Using bitmap with wince_bug_resource_id=" << index << "\n";
    return first_image_ + index;
}

void MenuManagerImplPocket::on_command(WPARAM command) {
    commands_.find(command).send();
}

void MenuManagerImplPocket::on_init_popup(HMENU popup, UINT button) {
    if (button < first_command || button >= first_popup_command_) return;
    const std::optional<MenuEntry> root = popup_root(button);
    commands_.cut_at(first_popup_command_);
    while (DeleteMenu(popup, 0)) {
    }
    if (root) fill_menu(*root, popup, commands_);
}

std::optional<MenuEntry> MenuManagerImplPocket::popup_root(UINT button) const {
    const std::size_t index = button - first_command;
    if (mode_ == Mode::soft_keys) return softkey_root(index == 0 ? SoftKey::left : SoftKey::right);

    MenuManager& menu = form().get_menu_manager();
    if (index >= menu.get_items().size()) return std::nullopt;
    MenuEntry root = menu.get_items()[index]->get_entry();
    menu.fill_popup(root);
    return root;
}

} // namespace tessel
