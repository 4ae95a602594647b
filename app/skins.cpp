/*
 * Decides whether a loaded skin can serve the program, and shows the two warnings for skins that
 * cannot. The check compares version and screen size first, then looks up the required forms by
 * name, and a single miss rejects the skin.
 */
#include "app/skins.h"

#include "gui/core/form.h"

#include <algorithm>

namespace app {

bool is_fitting(const tessel::Properties& skin) {
    if (!skin.check_version(u"Chimeforge_1.00", tessel::Form::get_screen_size())) return false;

    // A skin may claim a screen on which one of its forms has no room.
    const auto has_form = [&](std::u16string_view form) { return skin.has_form(form); };
    const auto has_room = [&](std::u16string_view panel) {
        const std::u16string name = skin.get_string(u"FormMain", panel, u"FormTemplate", {});
        // A panel that names no template passes. One that does needs a form of that name in the
        // skin.
        return name.empty() || skin.has_form(name);
    };
    constexpr std::u16string_view forms[] = {u"FormMain", u"FormConverting", u"FormReport"};
    constexpr std::u16string_view panels[] = {u"panelFile", u"panelStart", u"panelFinish",
                                              u"panelSave"};
    return std::ranges::all_of(forms, has_form) && std::ranges::all_of(panels, has_room);
}

void warn_of_missing_skin(const tessel::Form* owner) {
    tessel::Form::message_box(
        owner, u"Warning",
        u"Default skin not found or it is incompatible with this version of Chimeforge");
}

void warn_of_rejected_skin(const tessel::Form* owner) {
    tessel::Form::message_box(owner, u"Warning",
                              u"Alternative skin is incompatible with this version of Chimeforge");
}

} // namespace app
