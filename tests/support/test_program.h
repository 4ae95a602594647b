#pragma once

#include "gui/core/form.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_device.h"

#include <string>
#include <vector>

namespace test {

/// A device on which the program is installed with the skins and languages of the build. Give its
/// user some steps, then run() it.
class TestProgram : public TestDevice {
public:
    explicit TestProgram(DeviceKind kind = DeviceKind::pocket_pc,
                         platform::SIZE screen = {240, 320});

    /// Has the next run start with this file selected, as if the last one had left it so.
    void remember_selection(std::u16string_view path, std::u16string_view language = u"English");

    /// Runs the program to its end, and gives its exit status.
    int run();

    /// The control of that id in the newest form that has one, if possible on a panel that is
    /// shown.
    static tessel::Control& control(std::u16string_view id);
    template <typename Control>
    static Control& get(std::u16string_view id) {
        return dynamic_cast<Control&>(control(id));
    }

    /// Of the form in front: "FormMain", "FormConverting", "FormReport" or "About".
    static std::u16string form();
    /// The id of the main form's panel that is shown.
    static std::u16string panel();
    static std::u16string report();

    /// The middle of a control on the screen.
    static platform::POINT middle_of(std::u16string_view id);
    /// Adds a step that taps the middle of a control.
    Script& tap(std::u16string_view id);
    /// Adds steps that choose the selected file and mark two moments of it as it plays.
    Script& mark(platform::Milliseconds start, platform::Milliseconds finish);
    /// Adds a step that waits for the conversion to end.
    Script& await_report();

    /// What the program played, the first time that it played.
    Sound heard();
    /// The names of the files in the ringtone folder, sorted.
    std::vector<std::string> ringtones();
    /// What the registry names as the ringtone; empty when it names none.
    static std::u16string assigned_ringtone();
};

/// Copies the skins and the languages of the build into a folder.
void install_product_data(const std::filesystem::path& folder);

} // namespace test
