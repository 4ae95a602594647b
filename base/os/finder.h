#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

/// Walks a folder and calls back for what it finds: first the files, then the sub-folders, each in
/// no particular order. The paths start with the folder as it was given, path macro and all.
class Finder {
public:
    enum class Depth { this_folder, recursive };

    virtual ~Finder() = default;

    /// In the masks '*' stands for any run of characters and '?' for one.
    void find(std::u16string_view folder, std::u16string_view file_mask,
              std::u16string_view folder_mask, Depth depth = Depth::this_folder);

protected:
    /// Answering false ends the walk of the folder in hand.
    virtual bool on_file(const std::u16string& /*path*/) { return true; }
    virtual bool on_folder(const std::u16string& /*path*/) { return true; }
};

/// Collects the paths of the files.
class FileFinder final : public Finder {
public:
    const std::vector<std::u16string>& paths() const { return paths_; }

private:
    bool on_file(const std::u16string& path) override;

    std::vector<std::u16string> paths_;
};

} // namespace os
