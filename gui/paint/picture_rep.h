#pragma once

#include "gui/paint/picture_files.h"
#include "gui/paint/picture_layout.h"

#include <string>
#include <tuple>

namespace tessel {

class Canvas;

struct PictureKey {
    int scale = 1;
    std::u16string skin_path;
    std::u16string name;

    friend bool operator<(const PictureKey& a, const PictureKey& b) {
        return std::tie(a.scale, a.skin_path, a.name) < std::tie(b.scale, b.skin_path, b.name);
    }
};

/// One loaded image at one scale, with its mask or alpha map if it has one.
class PictureRep {
public:
    /// Prefers files drawn for the scale, such as "name_x2", to enlarging the plain ones.
    explicit PictureRep(const PictureKey& key);

    /// False when loading failed. It then paints nothing.
    bool is_valid() const { return static_cast<bool>(bitmaps_.image); }

    /// As read from the file, before any enlarging.
    Point get_size() const { return size_; }

    void paint(Canvas& canvas, Point top_left, Point bottom_right,
               const PictureLayout& layout) const;

    /// True outside the rectangle and where the mask or alpha map is black.
    bool is_transparent(Point point, Point top_left, Point bottom_right,
                        const PictureLayout& layout) const;

private:
    bool load(const PictureKey& key, std::u16string_view suffix);
    void enlarge();

    int scale_;
    Point size_;
    PictureBitmaps bitmaps_;
};

} // namespace tessel
