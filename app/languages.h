#pragma once

#include "gui/menus/menu_entry.h"
#include "gui/skin/properties.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

/// The command that chooses a language is this, followed by the path of its file.
constexpr std::u16string_view language_command = u"Language_";

/// Loads a language file or, failing that, the English one. Gives the path of the last it tried.
std::u16string load_language_or_english(tessel::Properties& properties, std::u16string_view file);

/// A sub-menu of the language files beside the program, with a check mark on the current one.
/// Nothing when there is no choice.
std::optional<tessel::MenuEntry> make_language_menu(const tessel::Properties& properties,
                                                    std::u16string_view current_file);

} // namespace app
