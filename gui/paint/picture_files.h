#pragma once

#include "base/liba/zip_file.h"
#include "platform/graphics/handles.h"

#include <memory>
#include <set>
#include <string_view>

namespace tessel {

/// The bitmaps of one picture. There is no mask without an image.
struct PictureBitmaps {
    platform::OwnedBitmap image;
    /// A plain mask is white where the picture is opaque, and black elsewhere, where the image
    /// must be white. In an alpha map, blue is the opacity.
    platform::OwnedBitmap mask;
    bool alpha = false;
};

/// The places where one skin keeps its pictures, as they were when the first holder asked for them.
/// Hold it while loading many pictures, and the archive and the folder are looked at only once.
class PictureFiles {
public:
    static std::shared_ptr<const PictureFiles> of(std::u16string_view skin_path);

    explicit PictureFiles(std::u16string_view skin_path);

    /// Loads the image `name` with its mask "name_1", or else its alpha map "name_8". Each is
    /// looked for as GIF and BMP in the skin's archive, then as PNG, BMP, GIF and JPEG in its
    /// folder.
    PictureBitmaps load(std::u16string_view name) const;

private:
    platform::OwnedBitmap find(const std::u16string& name) const;
    platform::OwnedBitmap find_in_folder(const std::u16string& name) const;
    bool may_exist(std::u16string_view file_name) const;

    mutable liba::ZipFile archive_;
    bool is_archive_;
    std::u16string folder_;
    /// In lower case.
    std::set<std::u16string> file_names_;
};

} // namespace tessel
