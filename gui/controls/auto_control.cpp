/*
 * Maps the kind names that a skin may use to functions that construct the controls. The factory
 * and the membership test search the same table, so one new row there serves both.
 */
#include "gui/controls/auto_control.h"

#include "gui/controls/button.h"
#include "gui/controls/frame.h"
#include "gui/controls/panel.h"
#include "gui/controls/picture_control.h"

#include <algorithm>

namespace tessel {
namespace {

template <typename Kind>
std::unique_ptr<Control> make(Container& parent, std::u16string_view name, ControlMode mode) {
    return std::make_unique<Kind>(parent, name, mode);
}

struct AutoKind {
    std::u16string_view name;
    // The kind of control is not part of make()'s signature, so one instantiation gives the
    // pointer type for all rows.
    decltype(&make<ControlButton>) create;
};

constexpr AutoKind auto_kinds[] = {
    {u"Auto.Button", make<ControlButton>},
    {u"Auto.Frame", make<ControlFrame>},
    {u"Auto.Picture", make<ControlPicture>},
    {u"Auto.Panel", make<ControlPanel>},
};

} // namespace

std::unique_ptr<Control> create_auto_control(std::u16string_view kind, Container& parent,
                                             std::u16string_view name, ControlMode mode) {
    // The comparison is exact: u"auto.button" finds nothing and gives null.
    const auto* found = std::ranges::find(auto_kinds, kind, &AutoKind::name);
    return found == std::end(auto_kinds) ? nullptr : found->create(parent, name, mode);
}

bool is_auto_kind(std::u16string_view kind) {
    return std::ranges::count(auto_kinds, kind, &AutoKind::name) > 0;
}

} // namespace tessel
