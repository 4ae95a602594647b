#pragma once

#include <string>

namespace app {

/// What the program remembers between runs, in "Settings.xml" beside it.
struct Settings {
    /// What the file lacks is empty, and so is everything when it is missing or damaged.
    static Settings load();
    /// On failure the file stays as it was.
    bool save() const;

    bool operator==(const Settings&) const = default;

    std::u16string language_file;
    std::u16string current_folder;
    std::u16string selected_path;
};

} // namespace app
