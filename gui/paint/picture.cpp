#include "gui/paint/picture.h"

#include "gui/paint/picture_rep.h"
#include "gui/paint/shared_cache.h"

namespace tessel {

Picture::Picture(std::u16string_view skin_path, std::u16string_view name, bool stretch, int scale) {
    static SharedCache<PictureKey, PictureRep> cache;
    rep_ = cache.get({scale, std::u16string(skin_path), std::u16string(name)});
    layout_ = {.inner_end = rep_->get_size(), .outer_end = rep_->get_size(), .stretch = stretch};
}

bool Picture::has_image() const {
    return rep_ && rep_->is_valid();
}

void Picture::paint(Canvas& canvas, Point position, Point size) const {
    if (rep_) rep_->paint(canvas, position, position + size, layout_);
}

bool Picture::is_transparent(Point point, Point position, Point size) const {
    return !rep_ || rep_->is_transparent(point, position, position + size, layout_);
}

} // namespace tessel
