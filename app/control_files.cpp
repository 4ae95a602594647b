/*
 * Keeps the rows of one folder and draws them in three columns: icon, indent and name. A listing
 * clears the entries, adds a parent row unless the folder is the root, collects finds through
 * on_file() and on_folder(), and sorts the result. Row numbers are positions in that sorted
 * vector, so they lose their meaning with the next listing, and the selection is carried across as
 * a path. Clicks and keys change nothing here: they end in on_command(), and the receiver decides
 * whether to call set_folder().
 */
#include "app/control_files.h"

#include "base/os/file_info.h"
#include "base/os/path.h"
#include "platform/windows/input.h"

#include <algorithm>

namespace app {

using tessel::Key;
using tessel::Point;

ControlFiles::ControlFiles(tessel::Container& parent, std::u16string_view name,
                           tessel::ControlMode mode)
    : ControlGrid(parent, name, mode) {
    // While the base constructor runs, a virtual call can't reach this class, so its own
    // properties are loaded here as well as in load_properties().
    load_own_properties();
    refresh();
}

void ControlFiles::load_properties() {
    ControlGrid::load_properties();
    load_own_properties();
}

void ControlFiles::load_own_properties() {
    icon_width_ = get_int(u"IconWidth", icon_width_);
    indent_width_ = get_int(u"IndentWidth", indent_width_);
    up_icon_ = get_picture(u"IconUp");
    folder_icon_ = get_picture(u"IconFolder");
    audio_file_icon_ = get_picture(u"IconAudioFile");
}

void ControlFiles::set_folder(std::u16string_view path) {
    // The test alone drops the trailing separator; folder_ keeps the path as it was passed.
    folder_ = os::FileInfo(os::remove_trailing_separator(path)).exists() ? path : u"/";
    platform::note_scene_change();
    refresh_list();
}

bool ControlFiles::is_root() const {
    // An empty folder_, as before the first set_folder(), counts as the root too.
    return folder_.empty() || folder_ == u"/" || folder_ == u"\\";
}

void ControlFiles::refresh_list() {
    // A copy of the path, since clearing destroys the entry and sorting renumbers the rows.
    const std::u16string selected = get_selected_path();
    entries_.clear();
    // Type::parent has the lowest value in the list, so this row sorts to index 0, where the main
    // form looks for it on "PickUp".
    if (!is_root())
        entries_.emplace_back(os::get_parent_directory(folder_), FileEntry::Type::parent);
    find(folder_, u"*", u"*");
    std::sort(entries_.begin(), entries_.end());

    // The scroll bar needs the new number of rows before it can bring the selection into view.
    refresh();
    // If the selected file has gone, this falls back to row 0.
    select_path(selected);
}

bool ControlFiles::on_file(const std::u16string& path) {
    if (is_supported_audio_file(path)) entries_.emplace_back(path, FileEntry::Type::audio_file);
    return true;
}

bool ControlFiles::on_folder(const std::u16string& path) {
    entries_.emplace_back(path, FileEntry::Type::folder);
    return true;
}

const FileEntry& ControlFiles::get_entry(int index) const {
    // An index such as -1 gives an entry of type none with an empty path: activate_entry() ignores
    // it, and select_path() takes the path as row 0.
    return index >= 0 && index < get_row_count() ? entries_[index] : empty_entry_;
}

void ControlFiles::select_path(std::u16string_view path) {
    const int row = path.empty() ? 0 : find_row(path);
    select_row(row);
    // With the next entry in view too, the user can see that the list goes on.
    ensure_row_visible(row + 1);
    // The selected row comes second, so that it wins where the view has room for just one of the
    // two.
    ensure_row_visible(row);
    invalidate();
}

int ControlFiles::find_row(std::u16string_view path) const {
    // A folder of this computer can hold names that differ only in case.
    if (const auto exact = std::ranges::find(entries_, path, &FileEntry::path);
        exact != entries_.end())
        return static_cast<int>(exact - entries_.begin());

    // Type none makes the constructor take the name from the path, where Type::parent would give
    // "...".
    const FileEntry wanted(os::normalize_path(path), FileEntry::Type::none);
    // The search runs backwards and stops at row 0 without comparing it. With three rows it tests
    // 2 and 1, then answers 0, match or not; an empty list answers -1.
    int row = get_row_count() - 1;
    // The names are canonical already, which makes them the cheap test.
    while (row > 0 && !(entries_[row].canonical_name == wanted.canonical_name &&
                        os::is_same_path(entries_[row].path, path)))
        --row;
    return row;
}

// The commands carry no index. The main form acts on the selected row for "Select" and
// "PickFolder", so the index should be that of the selected row.
void ControlFiles::activate_entry(int index) {
    switch (get_entry(index).type) {
    case FileEntry::Type::audio_file: return on_command(u"Select");
    case FileEntry::Type::folder: return on_command(u"PickFolder");
    case FileEntry::Type::parent: return on_command(u"PickUp");
    case FileEntry::Type::none: return;
    }
}

void ControlFiles::on_item_click(Control&, const tessel::GridCellEvent& event) {
    activate_entry(event.row);
}

bool ControlFiles::on_key_down(Key key) {
    // The grid has first call on a key. Escape at the root stays unhandled here, which leaves it
    // for the form to take as "Cancel".
    if (ControlGrid::on_key_down(key)) return true;
    if (key == tessel::action_key())
        activate_entry(get_selected_row());
    else if (key == Key::escape && !is_root())
        on_command(u"PickUp");
    else
        return false;
    return true;
}

int ControlFiles::get_column_width(int column) const {
    switch (column) {
    case icon_column: return icon_width_;
    case indent_column: return indent_width_;
    default: return ControlGrid::get_column_width(column);
    }
}

void ControlFiles::draw_cell(int column, int row, tessel::Canvas& canvas, Point position,
                             Point size, bool selected, bool highlighted) {
    const tessel::ButtonLook& style = get_item_style(selected, highlighted);
    const FileEntry& entry = get_entry(row);
    // The background goes first, as icon and name are painted over it. The indent column gets
    // nothing else.
    style.picture.paint(canvas, position, size);

    if (column == icon_column) {
        const tessel::Picture icon = icon_for(entry.type);
        // Half of the spare room goes on either side: a 16 pixel icon in a cell 20 wide starts 2
        // pixels in.
        icon.paint(canvas, position + divide_point(size - icon.get_size(), 2), icon.get_size());
    } else if (column == name_column) {
        style.font.draw_ellipsis(canvas, style.color, entry.display_name, position, size,
                                 tessel::HAlignment::left, tessel::VAlignment::center);
    }
}

tessel::Picture ControlFiles::icon_for(FileEntry::Type type) const {
    switch (type) {
    case FileEntry::Type::parent: return up_icon_;
    case FileEntry::Type::folder: return folder_icon_;
    case FileEntry::Type::audio_file: return audio_file_icon_;
    default: return {};
    }
}

} // namespace app
