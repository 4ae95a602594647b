/*
 * Reads a control's looks and alignments from its skin section, giving each part that is missing a
 * default of its own.
 */
#include "gui/controls/look.h"

namespace tessel {

ButtonLook read_look(const Control& control, std::u16string_view key, const ButtonLook& fallback) {
    return {control.get_picture(key, fallback.picture), control.get_font(key, fallback.font),
            control.get_color(key, fallback.color)};
}

ButtonLooks read_looks(const Control& control, const std::u16string& prefix) {
    // Read first because it is the fallback for the other three. With only a color under
    // "Pressed", the pressed look keeps the normal picture and font.
    const ButtonLook normal = read_look(control, prefix + u"Normal");
    return {normal, read_look(control, prefix + u"Pressed", normal),
            read_look(control, prefix + u"Highlighted", normal),
            read_look(control, prefix + u"Disabled", normal)};
}

Alignment read_alignment(const Control& control, const std::u16string& prefix) {
    const auto horizontal = parse_halignment(control.get_string(prefix + u"HAlignment"));
    const auto vertical = parse_valignment(control.get_string(prefix + u"VAlignment"));
    return {horizontal.value_or(HAlignment::center), vertical.value_or(VAlignment::center)};
}

} // namespace tessel
