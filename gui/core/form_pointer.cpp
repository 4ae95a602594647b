#include "gui/core/form_pointer.h"

#include "base/os/log.h"
#include "gui/core/form.h"
#include "platform/shell/shell_calls.h"
#include "platform/windows/input.h"

#include <utility>

namespace tessel {

using namespace platform;

void FormPointer::on_down(Point point) {
    const SHRGINFO gesture{form_.get_window(), {point.x, point.y}, SHRG_RETURNCMD};
    if (form_.wants_gestures(point) && SHRecognizeGesture(gesture) == GN_CONTEXTMENU) {
        form_.right_down(point, false);
        form_.right_up(point, false);
    } else {
        press(point, false);
    }
}

void FormPointer::press(Point point, bool double_click) {
    if (!held_) SetCapture(form_.get_window());
    held_ = true;
    double_click_ = double_click;
    release_point_ = nowhere;
    form_.left_down(point, double_click);
}

void FormPointer::on_up(Point point) {
    release_point_ = point;
    // If the window had the capture, this comes back as on_capture_changed().
    ReleaseCapture();
    release_if_held();
}

void FormPointer::on_capture_changed() {
    os::log() << "WM_CAPTURECHANGED\n";
    release_if_held();
}

void FormPointer::release_if_held() {
    if (std::exchange(held_, false)) form_.left_up(release_point_, double_click_);
}

} // namespace tessel
