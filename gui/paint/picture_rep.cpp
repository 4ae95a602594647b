/*
 * Loads one image at one scale and paints it in nine parts. The constructor takes files made for
 * the scale or enlarges the plain ones, so the bitmaps end up in scaled pixels either way. paint
 * selects them into device contexts and lets NinePart do the copying, straight to the canvas for a
 * plain mask or none, and through 32-bit buffers for an alpha map. A failed load or enlargement
 * leaves the image empty, which is_valid reports and paint checks.
 */
#include "gui/paint/picture_rep.h"

#include "base/liba/conversions.h"
#include "base/liba/stopwatch.h"
#include "base/os/log.h"
#include "gui/paint/canvas.h"
#include "gui/paint/hdc_selector.h"
#include "gui/paint/nine_part.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/surface.h"

namespace tessel {
namespace {

using namespace platform;

void log_step(std::u16string_view step) {
    os::log() << liba::seconds_since_start() << u" PictureRep::PictureRep " << step << u"\n";
}

// When nothing can be learned of the bitmap, the fields are zero, and size_of gives 0 by 0.
BITMAP describe(const OwnedBitmap& bitmap) {
    return GetObjectW(bitmap.get()).value_or(BITMAP{});
}

Point size_of(const OwnedBitmap& bitmap) {
    const BITMAP info = describe(bitmap);
    return {info.bmWidth, info.bmHeight};
}

SIZE to_size(Point size) {
    return {size.x, size.y};
}

/// A bitmap `scale` times as large, showing the top left `area` of this one. None without room.
OwnedBitmap enlarged(const OwnedBitmap& bitmap, Point area, int scale) {
    // The new bitmap takes its size from the old one, but only `area` is copied. A 12 by 12 mask
    // of a 10 by 10 image becomes 24 by 24 at scale 2, with 20 by 20 of it filled, and so stays
    // aligned with its image.
    OwnedBitmap result{CreateCompatibleBitmap(to_size(size_of(bitmap) * scale))};
    const HDCSelector from(bitmap.get());
    const HDCSelector to(result.get());
    StretchBlt(to.get_dc(), {}, to_size(area * scale), from.get_dc(), {}, to_size(area), SRCCOPY);
    return result;
}

/// Pixels that can be both drawn on and read.
struct Dib32 {
    explicit Dib32(SIZE size) : bitmap(CreateDIBSection(size, bits)), selector(bitmap.get()) {}

    /// Of a picture painted with its point `origin` at the top left, on black.
    std::span<const Pixel> render(const NinePart& parts, HDC image, int scale, Point origin) const {
        // The buffer still holds the strip before. Black also means opacity 0 wherever the parts
        // leave the map's buffer unpainted.
        std::ranges::fill(bits->pixels(), 0);
        parts.paint({.destination = selector.get_dc(), .image = image}, scale, origin);
        return bits->pixels();
    }

    // The order of these members matters. CreateDIBSection sets `bits` while `bitmap` is
    // initialized, so `bits` must get its null before that, and the selector needs the finished
    // bitmap. On destruction the selector goes first, while its bitmap still exists.
    Surface* bits = nullptr;
    OwnedBitmap bitmap;
    HDCSelector selector;
};

void blend(std::span<Pixel> background, std::span<const Pixel> colors,
           std::span<const Pixel> opacities) {
    // The background sets the length, so the other two spans must be at least as long. The 0xFF
    // keeps the blue byte of the map.
    for (std::size_t i = 0; i < background.size(); ++i)
        background[i] = mix(background[i], colors[i], opacities[i] & 0xFF);
}

/// Works down `area` in strips, whose buffers stay in the processor's cache.
void paint_with_alpha(const BlitContext& context, const NinePart& parts, int scale,
                      const RECT& area) {
    constexpr int strip_pixels = 8192;
    // The area must not be empty, as its width is a divisor; paint sees to that. A width of 240
    // gives strips of up to 34 rows, and a width above 8192 still gets 1 row.
    const SIZE strip{area.width(), std::clamp(strip_pixels / area.width(), 1, area.height())};
    const Dib32 captured(strip);
    const Dib32 colors(strip);
    const Dib32 opacities(strip);
    if (!captured.bits || !colors.bits || !opacities.bits) return;

    for (int top = area.top; top < area.bottom; top += strip.cy) {
        // In an area 100 rows high, strips of 34 rows leave 32 for the last. The whole buffers are
        // blended even then, but only those 32 rows are copied back.
        const SIZE size{strip.cx, std::min(strip.cy, area.bottom - top)};
        const Point origin{area.left, top};
        BitBlt(captured.selector.get_dc(), {}, size, context.destination, {area.left, top},
               SRCCOPY);
        blend(captured.bits->pixels(), colors.render(parts, context.image, scale, origin),
              opacities.render(parts, context.mask, scale, origin));
        BitBlt(context.destination, {area.left, top}, size, captured.selector.get_dc(), {},
               SRCCOPY);
    }
}

} // namespace

PictureRep::PictureRep(const PictureKey& key) : scale_(key.scale) {
    log_step(u"1");
    // At scale 2, "ok" is first sought as "ok_x2", and its mask as "ok_x2_1".
    if (scale_ != 1 && load(key, u"_x" + liba::widen(liba::format_number(scale_)))) {
        log_step(u"1.5");
        return;
    }
    if (load(key, u"")) {
        log_step(u"2");
        if (scale_ != 1) enlarge();
    }
    log_step(u"3");
}

// The shared PictureFiles is held just for the first statement. Unless somebody else holds it too,
// the next call opens the archive and lists the folder again. A second call replaces the bitmaps
// and the size that a failed first one left.
bool PictureRep::load(const PictureKey& key, std::u16string_view suffix) {
    bitmaps_ = PictureFiles::of(key.skin_path)->load(std::u16string(key.name).append(suffix));
    size_ = size_of(bitmaps_.image);
    return is_valid();
}

void PictureRep::enlarge() {
    // Emptied first, so that the early returns below leave the picture invalid, not at the wrong
    // scale.
    const PictureBitmaps loaded = std::exchange(bitmaps_, {});

    const BITMAP info = describe(loaded.image);
    os::log() << "bmp: Width=" << info.bmWidth << " Height=" << info.bmHeight
              << " bmBitsPixel=" << info.bmBitsPixel << " bmPlanes=" << info.bmPlanes << "\n";
    PictureBitmaps result{.image = enlarged(loaded.image, size_, scale_), .alpha = loaded.alpha};
    if (!result.image) return;

    if (loaded.mask) {
        const BITMAP mask_info = describe(loaded.mask);
        os::log() << "bitmap_info_a: bmBitsPixel=" << mask_info.bmBitsPixel
                  << " bmPlanes=" << mask_info.bmPlanes << "\n";
        result.mask = enlarged(loaded.mask, size_, scale_);
        // Without the mask it came with, the image would lose its transparent parts, so it is
        // given up too.
        if (!result.mask) return;
    }
    bitmaps_ = std::move(result);
}

void PictureRep::paint(Canvas& canvas, Point top_left, Point bottom_right,
                       const PictureLayout& layout) const {
    const RECT visible = intersection(GetClipBox(canvas.get_dc()),
                                      {top_left.x, top_left.y, bottom_right.x, bottom_right.y});
    if (!is_valid() || visible.empty()) return;

    const HDCSelector image(bitmaps_.image.get());
    const HDCSelector mask(bitmaps_.mask.get());
    const BlitContext context{canvas.get_dc(), image.get_dc(), mask.get_dc()};
    const NinePart parts(layout, top_left, bottom_right);
    if (bitmaps_.alpha)
        paint_with_alpha(context, parts, scale_, visible);
    else
        parts.paint(context, scale_);
}

bool PictureRep::is_transparent(Point point, Point top_left, Point bottom_right,
                                const PictureLayout& layout) const {
    const auto source = NinePart(layout, top_left, bottom_right).source_of(point);
    if (!source) return true;
    const HDCSelector mask(bitmaps_.mask.get());
    // Only pure black counts, so a pixel of an alpha map is reported as covered even at opacity 1
    // of 255.
    return GetPixel(mask.get_dc(), {source->x, source->y}) == RGB(0, 0, 0);
}

} // namespace tessel
