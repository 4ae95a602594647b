/*
 * Lists names through the platform layer and hands the joined paths to the virtual callbacks,
 * files before sub-folders; FileFinder gathers the files.
 */
#include "base/os/finder.h"

#include "base/os/path.h"
#include "platform/storage/folders.h"

namespace os {

void Finder::find(std::u16string_view folder, std::u16string_view file_mask,
                  std::u16string_view folder_mask, Depth depth) {
    const auto matches = [&](std::u16string_view mask, platform::EntryKind kind) {
        return platform::find_names(expand_macros(join_path(folder, mask)), kind);
    };

    // A false here also skips the sub-folders.
    for (const std::u16string& name : matches(file_mask, platform::EntryKind::file))
        if (!on_file(join_path(folder, name))) return;

    for (const std::u16string& name : matches(folder_mask, platform::EntryKind::folder)) {
        const std::u16string path = join_path(folder, name);
        // A false skips this folder and the remaining ones at this level; the level above goes on,
        // as find returns nothing.
        if (!on_folder(path)) return;
        if (depth == Depth::recursive) find(path, file_mask, folder_mask, depth);
    }
}

bool FileFinder::on_file(const std::u16string& path) {
    paths_.push_back(path);
    return true;
}

} // namespace os
