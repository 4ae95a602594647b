#include "gui/paint/picture_files.h"

#include "base/liba/zip_file.h"
#include "base/os/file.h"
#include "base/os/path.h"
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
    if (size < 0 || size > max_file_size) return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    if (source.read(bytes) != size) return std::nullopt;
    return bytes;
}

/// The places where one skin keeps its pictures.
class PictureSearch {
public:
    explicit PictureSearch(std::u16string_view skin_path)
        : archive_(os::expand_path(skin_path)), folder_(os::get_directory(skin_path)) {}

    /// An entry of the archive settles the matter, even one that does not decode.
    OwnedBitmap find(const std::u16string& name) {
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

private:
    OwnedBitmap find_in_folder(const std::u16string& name) const {
        for (const char16_t* extension : {u".png", u".bmp", u".gif", u".jpg"}) {
            os::File file(os::join_path(folder_, name + extension), os::File::mode_read);
            if (file.has_errors()) continue;
            const auto bytes = read_whole(file);
            if (!bytes) break;
            if (OwnedBitmap bitmap = decode_image(*bytes)) return bitmap;
        }
        return {};
    }

    liba::ZipFile archive_;
    std::u16string folder_;
};

} // namespace

PictureBitmaps load_picture_files(std::u16string_view skin_path, std::u16string_view name) {
    PictureSearch search(skin_path);
    const std::u16string base(name);

    PictureBitmaps bitmaps{.image = search.find(base)};
    if (!bitmaps.image) return {};
    bitmaps.mask = search.find(base + u"_1");
    if (!bitmaps.mask) {
        bitmaps.mask = search.find(base + u"_8");
        bitmaps.alpha = static_cast<bool>(bitmaps.mask);
    }
    return bitmaps;
}

} // namespace tessel
