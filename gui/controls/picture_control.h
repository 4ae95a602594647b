#pragma once

#include "gui/controls/button.h"

namespace tessel {

/// Shows a picture in its own proportions, made smaller when it does not fit but never larger.
/// Taps go through it to what lies underneath.
class ControlPicture : public ControlButton {
public:
    ControlPicture(Container& parent, std::u16string_view name,
                   ControlMode mode = ControlMode::by_id);

    void set_picture(const Picture& picture);

    void paint(Canvas& canvas, const Bounds& clip) override;
    bool hit_test(Point) const override { return false; }
    void load_properties() override;

private:
    void read_properties();

    Picture picture_;
    Alignment picture_alignment_;
};

} // namespace tessel
