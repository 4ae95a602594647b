/*
 * Runs the program's own WinMain on a test device and works it as a person would. The helpers that
 * add to the user's script only queue steps, which run later, so a tap looks for its control when
 * its turn comes. Lookups start from the list of live forms, where the newest is last, and need
 * the form in question to be open.
 */
#include "tests/support/test_program.h"

#include "app/settings.h"
#include "base/os/path.h"
#include "gui/controls/frame.h"
#include "platform/shell/resources.h"
#include "platform/storage/registry.h"
#include "platform/text/unicode.h"
#include "platform/win_main.h"

#include <algorithm>

namespace test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tessel::Control;
using tessel::Form;

namespace {

constexpr std::u16string_view panels[] = {u"panelFile", u"panelStart", u"panelFinish",
                                          u"panelSave"};

// A control on a shown panel wins over a namesake on the form itself or on a hidden panel; without
// a shown match, the first one found stays.
Control* find_in(const Form& form, std::u16string_view id) {
    Control* found = form.find_control(id);
    for (const std::u16string_view name : panels)
        if (Control* panel = form.find_control(name))
            if (Control* inside = panel->get_container()->find_control(id))
                if (!found || panel->is_shown()) found = inside;
    return found;
}

} // namespace

void install_product_data(const fs::path& folder) {
    const fs::path product = PRODUCT_DIR;
    fs::create_directories(folder / "skins");
    // The copy takes just the files directly inside each folder and throws if one exists already,
    // so a folder can be filled only once.
    for (const char* skin : {"skins/default", "skins/settings"})
        fs::copy(product / skin, folder / skin);
    for (const auto& entry : fs::directory_iterator(product))
        if (entry.path().extension() == ".lng") fs::copy(entry, folder);
}

TestProgram::TestProgram(DeviceKind kind, platform::SIZE screen) : TestDevice(kind, screen) {
    install_product_data(storage().program());
}

void TestProgram::remember_selection(std::u16string_view path, std::u16string_view language) {
    app::Settings{u"%app_path%/" + std::u16string(language) + u".lng", os::get_directory(path),
                  std::u16string(path)}
        .save();
}

int TestProgram::run() {
    return WinMain(platform::program_instance, {});
}

Control& TestProgram::control(std::u16string_view id) {
    const auto& forms = Form::get_live_forms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form)
        if (Control* found = find_in(**form, id)) return *found;
    throw std::runtime_error("no form has a control " + platform::to_utf8(id));
}

std::u16string TestProgram::form() {
    return Form::get_live_forms().back()->get_skin_form();
}

std::u16string TestProgram::panel() {
    std::u16string shown;
    // Joins the ids of all shown panels, so comparing the result with one id also fails when two
    // are shown at once.
    for (const std::u16string_view id : panels)
        if (control(id).is_shown()) shown += id;
    return shown;
}

std::u16string TestProgram::report() {
    return get<tessel::ControlFrame>(u"frmReport").get_text();
}

platform::POINT TestProgram::middle_of(std::u16string_view id) {
    const Control& target = control(id);
    // With the window at (0, 26) and in it a control at (10, 40) that measures 60 by 20, this is
    // (40, 76).
    const tessel::Point middle = target.get_form().get_window_position() + target.get_position() +
                                 divide_point(target.get_size(), 2);
    return {middle.x, middle.y};
}

Script& TestProgram::tap(std::u16string_view id) {
    // The step holds the id as a view, so its characters have to last until the step runs, as
    // those of a literal do.
    return user().then([this, id] {
        using Action = platform::PointerEvent::Action;
        for (const Action action : {Action::press, Action::release})
            host().queue(platform::PointerEvent{action, middle_of(id)});
    });
}

Script& TestProgram::mark(platform::Milliseconds start, platform::Milliseconds finish) {
    using platform::VK_RETURN;
    // For marks at 2 s and 5 s, the presses come 0, 3 and 6 s into these steps. The finish must
    // not be earlier than the start.
    return user()
        .press(VK_RETURN)
        .wait(1s + start)
        .press(VK_RETURN)
        .wait(finish - start)
        .press(VK_RETURN);
}

Script& TestProgram::await_report() {
    return user().wait_until([] { return form() == u"FormReport"; });
}

Sound TestProgram::heard() {
    // Throws when nothing has been played.
    const auto [format, samples] = host().sound().recordings().at(0);
    Sound sound{format.channels, format.sample_rate};
    for (const float sample : samples)
        sound.samples.push_back(static_cast<std::int16_t>(sample * INT16_MAX));
    return sound;
}

std::vector<std::string> TestProgram::ringtones() {
    std::vector<std::string> names;
    std::error_code no_folder;
    // Thanks to the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(storage().store() / "Windows/Rings", no_folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::u16string TestProgram::assigned_ringtone() {
    const auto value = platform::find_registry_entry(
                           {u"HKEY_CURRENT_USER", u"ControlPanel\\Sounds\\RingTone0"}, u"Sound")
                           .value;
    return value ? std::get<std::u16string>(*value) : u"";
}

} // namespace test
