#include "gui/paint/font.h"

#include "gui/paint/canvas.h"
#include "gui/paint/font_rep.h"
#include "gui/paint/shared_cache.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/text.h"
#include "platform/text/unicode.h"

namespace tessel {
namespace {

using namespace platform;

constexpr std::u16string_view ellipsis = u"…";

unsigned to_format(HAlignment horizontal, VAlignment vertical) {
    constexpr unsigned across[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    constexpr unsigned down[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
    return across[static_cast<int>(horizontal)] | down[static_cast<int>(vertical)];
}

/// The start of a text, less the last unit if that would be half of a pair.
std::u16string_view whole_characters(std::u16string_view text, std::size_t length) {
    if (length > 0 && is_high_surrogate(text[length - 1])) --length;
    return text.substr(0, length);
}

/// The longest start of a text that is narrower than `width`, which the whole text is not.
std::u16string_view narrower_start(const Font& font, std::u16string_view text, int width) {
    std::size_t fits = 0;
    std::size_t too_long = text.size();
    while (too_long - fits > 1) {
        const std::size_t middle = (fits + too_long) / 2;
        (font.measure(whole_characters(text, middle)).x < width ? fits : too_long) = middle;
    }
    return whole_characters(text, fits);
}

} // namespace

void Font::set_description(std::u16string_view description) {
    static SharedCache<FontKey, FontRep> cache;
    rep_ = cache.get({scale_, std::u16string(description)});
}

HFONT Font::get_handle() const {
    return rep_ ? rep_->get_handle() : HFONT{};
}

Point Font::measure(std::u16string_view text) const {
    if (!rep_) return {};
    const ScreenDC screen{GetDC()};
    const Selection selection(screen.get(), get_handle());
    RECT rect;
    const int height = DrawTextW(screen.get(), text, rect, DT_CALCRECT);
    return {rect.right, height};
}

void Font::draw(Canvas& canvas, Color color, std::u16string_view text, Point position, Point size,
                HAlignment horizontal, VAlignment vertical) const {
    if (!rep_) return;
    const HDC dc = canvas.get_dc();
    std::optional<Selection<HFONT>> selection;
    if (get_handle() != HFONT{}) selection.emplace(dc, get_handle());

    const COLORREF old_color = SetTextColor(dc, color.rgb());
    RECT box = to_rect(position, size);
    DrawTextW(dc, text, box, to_format(horizontal, vertical) | DT_SINGLELINE);
    SetTextColor(dc, old_color);
}

void Font::draw_ellipsis(Canvas& canvas, Color color, std::u16string_view text, Point position,
                         Point size, HAlignment horizontal, VAlignment vertical) const {
    if (intersection(GetClipBox(canvas.get_dc()), to_rect(position, size)).empty()) return;

    std::u16string shortened;
    if (!text.empty() && measure(text).x >= size.x) {
        shortened = narrower_start(*this, text, size.x - measure(ellipsis).x);
        text = shortened.append(ellipsis);
    }
    draw(canvas, color, text, position, size, horizontal, vertical);
}

} // namespace tessel
