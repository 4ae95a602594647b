/*
 * Turns the marked stretch into an MP3 in the ringtone folder, and on request enters it in the
 * registry as the ringtone. Both commands go through make_ringtone(), whose empty result stands
 * for a failed or cancelled conversion, and end in a report.
 */
#include "app/form_main.h"

#include "app/form_converting.h"
#include "app/form_report.h"
#include "app/unique_file_name.h"
#include "base/os/file_system.h"
#include "base/os/path.h"
#include "base/os/registry.h"

namespace app {
namespace {

constexpr std::u16string_view ringtone_folder = u"%windows%/Rings";
constexpr std::u16string_view ringtone_key = u"HKEY_CURRENT_USER\\ControlPanel\\Sounds\\RingTone0";

} // namespace

std::u16string FormMain::make_ringtone() {
    // Releases the preview's decoder before the conversion opens the same file with its own.
    stop();
    const std::u16string source = files_.get_selected_path();
    const std::u16string folder = os::expand_path(ringtone_folder);
    os::create_directories(folder);
    const std::u16string output =
        make_unique_file_name(folder, os::get_file_stem(source) + u'_', u"mp3");

    FormConverting converting(this, get_properties(), source, output, start_, finish_);
    // The space is checked before the worker starts. When the form goes out of scope here, it
    // removes an output that was published but given up.
    return converting.has_free_space() && converting.execute() ? output : u"";
}

void FormMain::save() {
    report(make_ringtone(), u"Ringtone_saved");
    show_panel(file_panel_);
}

void FormMain::assign() {
    const std::u16string ringtone = make_ringtone();
    const bool assigned =
        !ringtone.empty() && os::write_registry_string(ringtone_key, u"Sound", ringtone);
    report(ringtone, assigned ? u"Ringtone_assigned" : u"Ringtone_saved");
    if (assigned)
        close();
    else
        show_panel(file_panel_);
}

void FormMain::report(const std::u16string& ringtone, std::u16string_view outcome_key) {
    tessel::Properties& properties = get_properties();
    const std::u16string text =
        ringtone.empty() ? properties.translate(u"Can't_make_ringtone")
                         : properties.translate(outcome_key) + u' ' + os::get_file_name(ringtone) +
                               u' ' + properties.translate(u"In") + u' ' +
                               os::remove_trailing_separator(os::get_directory(ringtone));
    FormReport(this, properties, text).do_modal();
}

} // namespace app
