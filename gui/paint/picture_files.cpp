/*
 * Finds a picture's files and decodes them into bitmaps. Holders of the same skin path share one
 * PictureFiles, whose constructor settles whether the path is an archive and lists the folder
 * around it. Each load then runs find for the image and its companions, which asks an archive
 * first and the folder second. Searching moves the archive's current entry, so a successful find
 * there has to be followed at once by its read.
 */
#include "gui/paint/picture_files.h"

#include "base/liba/conversions.h"
#include "base/os/file.h"
#include "base/os/finder.h"
#include "base/os/path.h"
#include "gui/paint/shared_cache.h"
#include "gui/paint/zipped_image.h"
#include "platform/graphics/image_decoder.h"

#include <optional>
#include <string>
#include <vector>

namespace tessel {
namespace {

using platform::decode_image;
using platform::OwnedBitmap;

constexpr int max_file_size = 64 << 20;

/// Nothing when the source is read short, or is far too large for a picture.
std::optional<std::vector<std::uint8_t>> read_whole(liba::ResourceReader& source) {
    const int size = source.size();
    // Checked before the buffer is made, as a negative size would turn into a huge vector length.
    if (size < 0 || size > max_file_size) return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (source.read(bytes) != size) return std::nullopt;
    return bytes;
}

} // namespace

// The path is the key exactly as spelled, so two spellings of one file give two objects.
std::shared_ptr<const PictureFiles> PictureFiles::of(std::u16string_view skin_path) {
    static SharedCache<std::u16string, PictureFiles> cache;
    return cache.get(std::u16string(skin_path));
}

// is_archive_ is worked out from archive_, so archive_ must stay declared before it.
PictureFiles::PictureFiles(std::u16string_view skin_path)
    : archive_(os::expand_path(skin_path)), is_archive_(!archive_.next_entry().empty()),
      folder_(os::get_directory(skin_path)) {
    os::FileFinder finder;
    finder.find(folder_, u"*", u"");
    for (const std::u16string& path : finder.paths())
        file_names_.insert(liba::to_lower(os::get_file_name(path)));
}

PictureBitmaps PictureFiles::load(std::u16string_view name) const {
    const std::u16string base(name);
    PictureBitmaps bitmaps{.image = find(base)};
    if (!bitmaps.image) return {};
    // For "ok" this tries "ok_1" and then "ok_8", and alpha is set only when the second one
    // decodes. With neither, the picture simply has no mask.
    bitmaps.mask = find(base + u"_1");
    if (!bitmaps.mask) {
        bitmaps.mask = find(base + u"_8");
        bitmaps.alpha = static_cast<bool>(bitmaps.mask);
    }
    return bitmaps;
}

/// An entry of the archive settles the matter, even one that does not decode.
OwnedBitmap PictureFiles::find(const std::u16string& name) const {
    if (!is_archive_) return find_in_folder(name);
    if (archive_.find(name + u".gif")) {
        const auto bytes = read_whole(archive_);
        return bytes ? decode_image(*bytes) : OwnedBitmap{};
    }
    if (const std::u16string entry = name + u".bmp"; archive_.find(entry)) {
        const auto bytes = read_whole(archive_);
        if (!bytes) return {};
        OwnedBitmap bitmap = decode_image(*bytes);
        return bitmap ? std::move(bitmap) : load_zipped_image(entry, *bytes);
    }
    return find_in_folder(name);
}

OwnedBitmap PictureFiles::find_in_folder(const std::u16string& name) const {
    for (const char16_t* extension : {u".png", u".bmp", u".gif", u".jpg"}) {
        if (!may_exist(name + extension)) continue;
        os::File file(os::join_path(folder_, name + extension), os::File::mode_read);
        if (file.has_errors()) continue;
        const auto bytes = read_whole(file);
        // A file that opens but cannot be read whole ends the search, while one that merely fails
        // to decode gives the next extension its turn.
        if (!bytes) break;
        if (OwnedBitmap bitmap = decode_image(*bytes)) return bitmap;
    }
    return {};
}

/// A listing tells nothing of hidden files and of other folders.
bool PictureFiles::may_exist(std::u16string_view file_name) const {
    // The first two kinds are let through and left to the opening of the file. Other names are
    // compared in lower case, so "OK.PNG" in the folder matches "ok.png".
    return file_name.starts_with(u'.') || !os::get_directory(file_name).empty() ||
           file_names_.contains(liba::to_lower(file_name));
}

} // namespace tessel
