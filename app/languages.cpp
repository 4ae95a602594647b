/*
 * Loads the interface language and builds the menu for switching it. Menu commands carry paths
 * that start with %app_path%, the same form as the English fallback, so a plain string comparison
 * can find the current file.
 */
#include "app/languages.h"

#include "base/os/finder.h"
#include "base/os/path.h"

namespace app {
namespace {

constexpr std::u16string_view english = u"%app_path%/English.lng";

using LanguageFinder = os::FileFinder;

} // namespace

std::u16string load_language_or_english(tessel::Properties& properties, std::u16string_view file) {
    if (properties.load_language(file)) return std::u16string(file);
    // The result is ignored, so the English path is returned even if this load fails too.
    properties.load_language(english);
    return std::u16string(english);
}

std::optional<tessel::MenuEntry> make_language_menu(const tessel::Properties& properties,
                                                    std::u16string_view current_file) {
    LanguageFinder finder;
    finder.find(os::expand_path(u"%app_path%"), u"*.lng", u"*");
    if (finder.paths().size() < 2) return std::nullopt;

    tessel::MenuEntry menu(u"Language", properties.translate(u"Menu_Language"));
    for (const std::u16string& path : finder.paths()) {
        // With the macro, the stored choice survives a move of the program's folder.
        const std::u16string file = u"%app_path%/" + os::get_file_name(path);
        tessel::MenuEntry& choice = menu.children.emplace_back(
            std::u16string(language_command) + file, os::get_file_stem(path));
        // The match is exact: the same file given by its expanded path gets no check mark.
        choice.checked = file == current_file;
    }
    return menu;
}

} // namespace app
