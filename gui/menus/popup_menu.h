#pragma once

#include "gui/menus/menu_entry.h"
#include "gui/paint/alignment.h"
#include "platform/windows/handles.h"

#include <vector>

namespace tessel {

class Form;

/// What choosing a menu entry does.
struct MenuCommand {
    std::u16string id;
    WeakRef<Listener> listener;

    /// Tells the listener, if it is still there.
    void send() const {
        if (listener) listener->on_command(id);
    }
};

/// Gives menu entries the numbers by which the shell reports them.
class CommandTable {
public:
    explicit CommandTable(platform::UINT first_number) : first_(first_number) {}

    /// The number that the next entry will get.
    platform::UINT end() const { return first_ + static_cast<platform::UINT>(commands_.size()); }
    platform::UINT add(const MenuEntry& entry);
    /// Forgets this number and all later ones.
    void cut_at(platform::UINT number) { commands_.resize(number - first_); }
    /// Empty for a number that no entry has. A copy, since its handler may rebuild the table.
    MenuCommand find(platform::WPARAM number) const;

private:
    platform::UINT first_;
    std::vector<MenuCommand> commands_;
};

/// Appends the entry's children to a menu of the shell, and their commands to the table.
void fill_menu(const MenuEntry& entry, platform::HMENU menu, CommandTable& commands);

/// Shows the root's children at a point of the form's window and waits for the user's choice.
/// Empty when the menu was dismissed.
MenuCommand show_popup_menu(const Form& form, const MenuEntry& root, Point point,
                            HAlignment horizontal, VAlignment vertical);

} // namespace tessel
