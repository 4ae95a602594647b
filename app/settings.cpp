/*
 * Reads and writes the settings as attributes of two elements, General and Filelist, under one
 * Settings root. Loading and saving spell the element and attribute names separately, so a name
 * changed in one must be changed in the other, or its value is lost on the next run.
 */
#include "app/settings.h"

#include "base/os/xml.h"

namespace app {
namespace {

constexpr std::u16string_view settings_file = u"%app_path%/Settings.xml";

} // namespace

Settings Settings::load() {
    const os::XmlNode root = os::xml_find_child(os::xml_load(settings_file), u"Settings");
    const os::XmlNode general = os::xml_find_child(root, u"General");
    const os::XmlNode file_list = os::xml_find_child(root, u"Filelist");

    Settings settings;
    os::xml_read_attribute(general, u"Language", settings.language_file);
    os::xml_read_attribute(file_list, u"CurrentFolder", settings.current_folder);
    os::xml_read_attribute(file_list, u"SelectedPath", settings.selected_path);
    return settings;
}

bool Settings::save() const {
    // The document is built from nothing, not from the old file, so whatever is not written here
    // disappears at a save.
    const os::XmlNode document = os::xml_create_document();
    const os::XmlNode root = os::xml_append_child(document, u"Settings");
    const os::XmlNode general = os::xml_append_child(root, u"General");
    const os::XmlNode file_list = os::xml_append_child(root, u"Filelist");

    os::xml_write_attribute(general, u"Language", language_file);
    os::xml_write_attribute(file_list, u"CurrentFolder", current_folder);
    os::xml_write_attribute(file_list, u"SelectedPath", selected_path);
    return os::xml_save(document, settings_file);
}

} // namespace app
