#pragma once

#include "gui/core/events.h"
#include "gui/core/weak_ref.h"

#include <string_view>

namespace tessel {

class Control;
struct MenuEntry;

/// The events that travel up from a control: to its container, from there to the panel around
/// it, and so on to the form. Override an operation to catch its event on the way.
///
/// A handler may open another form, change the menus or reload the skin. A reload destroys the
/// controls that were made from the skin, so such a sender must not be used after that.
class Listener : public Watchable {
public:
    virtual ~Listener() = default;

    virtual void on_click(Control& sender, const ClickEvent& event);
    virtual void on_item_click(Control& sender, const GridCellEvent& event);
    virtual void on_item_context_menu(Control& sender, const GridCellEvent& event);
    virtual void on_item_edited(Control& sender, const GridEditEvent& event);
    virtual void on_scroll(Control& sender);
    /// The text stays valid for the whole call, whatever the handler does.
    virtual void on_command(std::u16string_view command);
    /// The position runs from 0 to 1.
    virtual void on_seek(Control& sender, double position);
    virtual void on_value_changed(Control& sender);
    virtual void on_text_changed(Control& sender);
    virtual void on_header_click(Control& sender, const GridHeaderEvent& event);
    virtual void on_header_context_menu(Control& sender, const GridHeaderEvent& event);
    virtual void on_selection_changed(Control& sender);
    virtual void on_child_focused();
    /// A sub-menu is about to be shown: add its children.
    virtual void on_menu_init(MenuEntry& entry);

protected:
    /// `next` hears of every event that this listener does not catch; it may be null.
    explicit Listener(Listener* next) : next_(next) {}

private:
    Listener* next_;
};

} // namespace tessel
