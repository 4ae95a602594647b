/*
 * Translates between actions and the names that skins use for them, in both directions through one
 * table, so that the two directions cannot disagree.
 */
#include "gui/controls/control_action.h"

#include "gui/paint/name_table.h"

namespace tessel {

namespace {

// A new enumerator needs a row here; without one, action_name() returns an empty view for it. The
// order of the rows is free, because the lookup by action compares values and does not index.
constexpr NamedValue<ControlAction> action_names[] = {
    {ControlAction::nothing, u"NOTHING"},
    {ControlAction::caption, u"CAPTION"},
    {ControlAction::border_left, u"BORDER_LEFT"},
    {ControlAction::border_right, u"BORDER_RIGHT"},
    {ControlAction::border_bottom, u"BORDER_BOTTOM"},
    {ControlAction::border_top, u"BORDER_TOP"},
    {ControlAction::corner_bottom_left, u"CORNER_BOTTOM_LEFT"},
    {ControlAction::corner_bottom_right, u"CORNER_BOTTOM_RIGHT"},
    {ControlAction::corner_top_left, u"CORNER_TOP_LEFT"},
    {ControlAction::corner_top_right, u"CORNER_TOP_RIGHT"},
    {ControlAction::button_close, u"BUTTON_CLOSE"},
    {ControlAction::button_minimize, u"BUTTON_MINIMIZE"},
    {ControlAction::button_maximize, u"BUTTON_MAXIMIZE"},
    {ControlAction::button_sysmenu, u"BUTTON_SYSMENU"},
    {ControlAction::button_ok, u"BUTTON_OK"},
    {ControlAction::button_cancel, u"BUTTON_CANCEL"},
    {ControlAction::button_yes, u"BUTTON_YES"},
    {ControlAction::button_no_menu, u"BUTTON_NO_MENU"},
};

} // namespace

std::optional<ControlAction> parse_action(std::u16string_view name) {
    return find_value(action_names, name);
}

// The view points to a string literal, so it stays valid for as long as the program runs.
std::u16string_view action_name(ControlAction action) {
    for (const auto& row : action_names) {
        if (row.value == action) return row.name;
    }
    return {};
}

} // namespace tessel
