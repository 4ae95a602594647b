#include "gui/core/form_painter.h"

#include "base/os/log.h"
#include "base/os/registry.h"
#include "gui/core/form.h"
#include "gui/paint/canvas.h"
#include "gui/paint/hdc_selector.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing.h"
#include "platform/windows/painting.h"
#include "platform/windows/window.h"

#include <utility>

namespace tessel {

namespace {

using namespace platform;

// Glaring colours, which show a skin's author what the skin leaves unpainted.
constexpr Color unpainted_in_buffer{0, 255, 255};
constexpr Color unpainted_in_window{255, 0, 255, 255};

bool read_flicker_switch() {
    std::uint32_t flicker = 0;
    os::read_registry_dword(os::switches_key, u"Flicker", flicker);
    return flicker != 0;
}

/// A skin can make a window of any size, and a buffer would hold and paint all of it.
bool is_mostly_off_screen(const RECT& client) {
    const Point screen = get_screen_size();
    return std::int64_t{client.width()} * client.height() > std::int64_t{4} * screen.x * screen.y;
}

void fill(HDC dc, const RECT& area, Color color) {
    const OwnedBrush brush{CreateSolidBrush(color.rgb())};
    FillRect(dc, area, brush.get());
}

} // namespace

FormPainter::FormPainter(Form& form) : form_(form), direct_(read_flicker_switch()) {}

void FormPainter::invalidate(const RECT& area) {
    const RECT inside = intersection(area, to_rect({}, form_.get_size()));
    if (inside.empty()) return;
    dirty_ = bounding(dirty_, inside);
    InvalidateRect(form_.get_window(), dirty_);
}

void FormPainter::reset() {
    back_buffer_ = {};
    dirty_ = to_rect({}, form_.get_size());
    InvalidateRect(form_.get_window());
}

void FormPainter::paint() {
    const HWND window = form_.get_window();
    PAINTSTRUCT request;
    const HDC dc = BeginPaint(window, request);
    const RECT client = GetClientRect(window);

    if (!direct_ && prepare_back_buffer(client)) {
        const HDCSelector buffer(back_buffer_.get());
        paint_form(buffer.get_dc(), std::exchange(dirty_, {}));
        const RECT& lacking = request.rcPaint;
        const POINT corner{lacking.left, lacking.top};
        BitBlt(dc, corner, {lacking.width(), lacking.height()}, buffer.get_dc(), corner, SRCCOPY);
    } else {
        dirty_ = {};
        fill(dc, client, unpainted_in_window);
        paint_form(dc, client);
    }
    EndPaint(window, request);
}

/// False when the window has to do without.
bool FormPainter::prepare_back_buffer(const RECT& client) {
    if (back_buffer_) return true;
    if (is_mostly_off_screen(client)) return false;
    back_buffer_ = OwnedBitmap(CreateCompatibleBitmap({client.width(), client.height()}));
    if (!back_buffer_) return false;
    fill(HDCSelector(back_buffer_.get()).get_dc(), client, unpainted_in_buffer);
    dirty_ = to_rect({}, form_.get_size());
    return true;
}

void FormPainter::paint_form(HDC dc, const RECT& area) {
    if (area.empty()) return;
    const Bounds clip{{area.left, area.top}, {area.width(), area.height()}};
    Canvas canvas(dc, clip.position, clip.size);
    form_.paint_background(canvas);
    form_.paint(canvas, clip);
}

} // namespace tessel
