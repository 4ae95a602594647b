#include "gui/paint/alignment.h"

#include "gui/paint/name_table.h"

namespace tessel {

std::optional<HAlignment> parse_halignment(std::u16string_view name) {
    using enum HAlignment;
    constexpr NamedValue<HAlignment> names[] = {
        {left, u"LEFT"}, {center, u"CENTER"}, {right, u"RIGHT"}};
    return find_value(names, name);
}

std::optional<VAlignment> parse_valignment(std::u16string_view name) {
    using enum VAlignment;
    constexpr NamedValue<VAlignment> names[] = {
        {top, u"TOP"}, {center, u"VCENTER"}, {bottom, u"BOTTOM"}};
    return find_value(names, name);
}

} // namespace tessel
