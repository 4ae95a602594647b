#pragma once

#include "gui/paint/picture_layout.h"
#include "gui/paint/point.h"

#include <memory>
#include <string_view>

namespace tessel {

class Canvas;
class PictureRep;

/// A rectangle of one of a skin's images that can fill a rectangle of any size. It is a cheap
/// value: all pictures of the same skin, name and scale share one loaded image.
class Picture {
public:
    /// The empty picture.
    Picture() = default;
    /// All of an image in the skin's archive or folder. The name has no extension.
    Picture(std::u16string_view skin_path, std::u16string_view name, bool stretch, int scale = 1);

    void set_outer_origin(Point point) { layout_.outer_origin = point; }
    void set_inner_origin(Point point) { layout_.inner_origin = point; }
    void set_inner_end(Point point) { layout_.inner_end = point; }
    void set_outer_end(Point point) { layout_.outer_end = point; }
    void set_stretch(bool stretch) { layout_.stretch = stretch; }

    /// Null for the empty picture.
    const PictureRep* get_rep() const { return rep_.get(); }
    /// False for the empty picture and for one whose image failed to load.
    bool has_image() const;

    Point get_size() const { return layout_.outer_end - layout_.outer_origin; }
    /// How much of the size is never stretched or tiled.
    Point get_border_size() const {
        return get_size() - (layout_.inner_end - layout_.inner_origin);
    }

    void paint(Canvas& canvas, Point position, Point size) const;

    /// Whether the picture, painted at `position` and `size`, leaves the point uncovered.
    /// The empty picture covers nothing.
    bool is_transparent(Point point, Point position, Point size) const;

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::shared_ptr<const PictureRep> rep_;
    PictureLayout layout_;
};

} // namespace tessel
