/*
 * Draws an SVG text with SDL at scale 1, takes the size from that drawing, then draws it again at
 * each larger scale. Each drawing is split into a colour picture without transparency and a grey
 * map of its alpha, and what is kept of them is encoded as PNG in memory and added to the caller's
 * files.
 */
#include "tools/skin_compiler/drawing.h"

#include "platform/closer.h"
#include "platform/graphics/image_decoder.h"

#include <SDL_image.h>
#include <memory>
#include <span>

namespace skin_compiler {
namespace {

using tessel::largest_scale;
constexpr std::uint32_t opaque = 0xFF000000;

using Surface = std::unique_ptr<SDL_Surface, platform::Closer<SDL_FreeSurface>>;
using Stream = std::unique_ptr<SDL_RWops, platform::Closer<SDL_RWclose>>;

/// A width of 0 asks for the drawing's own size.
Surface rasterise(const std::string& svg, tessel::Point size, const Place& place) {
    const Stream source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const Surface drawn(IMG_LoadSizedSVG_RW(source.get(), size.x, size.y));
    // In this format a pixel is one 32-bit number with the alpha in its top byte, which the
    // arithmetic in add_files relies on.
    Surface surface(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) place.fail("this is not an SVG drawing with a width and a height");
    return surface;
}

std::span<std::uint32_t> pixels_of(const Surface& surface) {
    return {static_cast<std::uint32_t*>(surface->pixels),
            static_cast<std::size_t>(surface->w) * surface->h};
}

Bytes encode_png(const Surface& surface, const Place& place) {
    constexpr std::size_t room_for_headers = 4096;
    // The PNG goes into a buffer of fixed size, cut afterwards to what was written: 10 by 10
    // pixels are 400 bytes, so the buffer gets 4896.
    Bytes bytes(2 * pixels_of(surface).size_bytes() + room_for_headers);
    const Stream target(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (IMG_SavePNG_RW(surface.get(), target.get(), 0) != 0) place.fail(IMG_GetError());
    bytes.resize(SDL_RWtell(target.get()));
    return bytes;
}

void add_files(const Surface& image, const std::string& name, const Place& place, Files& files) {
    // The copy is taken first, because the second loop wipes out the alpha of the image itself.
    const Surface alpha_map(SDL_DuplicateSurface(image.get()));
    bool is_opaque = true;
    for (std::uint32_t& pixel : pixels_of(alpha_map)) {
        // With alpha on top, a pixel reaches 0xFF000000 only when its alpha is 255.
        is_opaque &= pixel >= opaque;
        // Spreads the alpha over red, green and blue: 0x80 gives 0xFF808080.
        pixel = opaque | (pixel >> 24) * 0x010101;
    }
    for (std::uint32_t& pixel : pixels_of(image))
        pixel |= opaque;

    files[name + ".png"] = encode_png(image, place);
    if (!is_opaque) files[name + "_8.png"] = encode_png(alpha_map, place);
}

} // namespace

tessel::Point render_drawing(const std::string& svg, const std::string& name, const Place& place,
                             Files& files) {
    const Surface plain = rasterise(svg, {}, place);
    const tessel::Point size{plain->w, plain->h};
    // Tested for the largest scale before any file is added.
    if (std::max(size.x, size.y) * largest_scale > platform::max_image_side)
        place.fail("the drawing is too large");

    add_files(plain, name, place, files);
    for (int scale = 2; scale <= largest_scale; ++scale)
        add_files(rasterise(svg, size * scale, place), name + "_x" + std::to_string(scale), place,
                  files);
    return size;
}

} // namespace skin_compiler
