#pragma once

#include "app/file_entry.h"
#include "base/os/finder.h"
#include "gui/controls/grid.h"

#include <vector>

namespace app {

/// The list of one folder: its parent, its sub-folders and its audio files. Choosing an entry
/// raises the command "PickUp", "PickFolder" or "Select"; the list changes only when told to.
class ControlFiles final : public tessel::ControlGrid,
                           public tessel::GridSelectionStrategySingleRow,
                           private os::Finder {
public:
    ControlFiles(tessel::Container& parent, std::u16string_view name,
                 tessel::ControlMode mode = tessel::ControlMode::by_id);

    /// Lists the root when there is no such folder.
    void set_folder(std::u16string_view path);
    const std::u16string& get_folder() const { return folder_; }
    bool is_root() const;
    void refresh_list();

    /// An empty entry for an index outside the list. It lasts until the next listing.
    const FileEntry& get_entry(int index) const;
    const FileEntry& get_selected_entry() const { return get_entry(get_selected_row()); }
    std::u16string get_selected_path() const { return get_selected_entry().path; }
    /// Selects the first entry when none has that path.
    void select_path(std::u16string_view path);
    void activate_entry(int index);

    int get_row_count() const override { return static_cast<int>(entries_.size()); }
    int get_column_count() const override { return column_count; }
    void on_item_click(Control& sender, const tessel::GridCellEvent& event) override;
    bool on_key_down(tessel::Key key) override;
    void load_properties() override;

private:
    enum Column { icon_column, indent_column, name_column, column_count };

    void load_own_properties();
    bool on_file(const std::u16string& path) override;
    bool on_folder(const std::u16string& path) override;
    int find_row(std::u16string_view path) const;

    int get_column_width(int column) const override;
    void draw_cell(int column, int row, tessel::Canvas& canvas, tessel::Point position,
                   tessel::Point size, bool selected, bool highlighted) override;
    tessel::Picture icon_for(FileEntry::Type type) const;

    std::u16string folder_;
    std::vector<FileEntry> entries_;
    const FileEntry empty_entry_;

    int icon_width_ = 1;
    int indent_width_ = 0;
    tessel::Picture up_icon_;
    tessel::Picture folder_icon_;
    tessel::Picture audio_file_icon_;
};

} // namespace app
