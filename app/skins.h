#pragma once

#include "gui/skin/properties.h"

#include <string_view>

namespace tessel {
class Form;
}

namespace app {

/// Tried first.
constexpr std::u16string_view alternative_skin = u"%app_path%/skins/alternative/alternative.skin";
constexpr std::u16string_view default_skin = u"%app_path%/skins/default/default.skin";
/// The About form's own.
constexpr std::u16string_view dialog_skin = u"%app_path%/skins/settings/dialogs.skin";

/// Whether the skin was made for this version of the program, and for the device and the screen
/// as they are now.
bool is_fitting(const tessel::Properties& skin);

/// The two warnings are in English whatever the language. The owner may be null.
void warn_of_missing_skin(const tessel::Form* owner);
void warn_of_rejected_skin(const tessel::Form* owner);

} // namespace app
