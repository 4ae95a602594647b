/*
 * Scales a picture down to fit its control and places it by the skin's alignment.
 */
#include "gui/controls/picture_control.h"

namespace tessel {

namespace {

double shrink_factor(int room, int length) {
    return room < length ? static_cast<double>(room) / length : 1.0;
}

/// Both alignments count 0, 1 and 2 for the start, the middle and the end.
int aligned_offset(auto alignment, int spare) {
    // A spare of 30 gives 0, 15 or 30. The product comes first because 1 / 2 in integers would
    // turn the middle into the start.
    return spare * static_cast<int>(alignment) / 2;
}

} // namespace

ControlPicture::ControlPicture(Container& parent, std::u16string_view name, ControlMode mode)
    : ControlButton(parent, name, mode) {
    set_want_focus(false);
    read_properties();
}

void ControlPicture::load_properties() {
    ControlButton::load_properties();
    read_properties();
}

void ControlPicture::read_properties() {
    picture_alignment_ = read_alignment(*this, u"Picture");
    // The current picture is the fallback, so one given to set_picture() survives a reload when
    // the skin names none.
    picture_ = get_picture(u"Picture", picture_);
}

void ControlPicture::set_picture(const Picture& picture) {
    picture_ = picture;
    invalidate();
}

void ControlPicture::paint(Canvas& canvas, const Bounds&) {
    const Point full = picture_.get_size();
    if (full.x <= 0 || full.y <= 0) return;
    const Point room = get_size();
    // The smaller factor serves both axes, which keeps the proportions. A 200 by 100 picture in a
    // 100 by 100 control gets min(0.5, 1.0) and becomes 100 by 50; centred, it starts 25 down.
    const double factor = std::min(shrink_factor(room.x, full.x), shrink_factor(room.y, full.y));
    const Point size = limit_point(scale_point(full, factor));
    const Point offset{aligned_offset(picture_alignment_.horizontal, room.x - size.x),
                       aligned_offset(picture_alignment_.vertical, room.y - size.y)};
    picture_.paint(canvas, get_position() + offset, size);
}

} // namespace tessel
