/*
 * Turns a picture file into an owned bitmap in the screen's pixel format. The header is read and
 * checked first, then SDL_image decodes the file into a surface of its own, and the colours are
 * copied from there into a new bitmap. A failure at any step gives an empty handle.
 */
#include "platform/graphics/image_decoder.h"

#include "platform/closer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/internal/image_header.h"
#include "platform/graphics/surface.h"

#include <memory>

#include <SDL_image.h>

namespace platform {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, Closer<SDL_FreeSurface>>;

SdlSurface decode(ImageFormat format, std::span<const std::uint8_t> file) {
    // The loaders leave the stream open, so its owner closes it on return.
    const std::unique_ptr<SDL_RWops, Closer<SDL_RWclose>> source{
        SDL_RWFromConstMem(file.data(), saturate(std::ssize(file)))};
    if (!source) return nullptr;
    switch (format) {
    case ImageFormat::gif: return SdlSurface{IMG_LoadGIF_RW(source.get())};
    case ImageFormat::bmp: return SdlSurface{IMG_LoadBMP_RW(source.get())};
    case ImageFormat::jpeg: return SdlSurface{IMG_LoadJPG_RW(source.get())};
    case ImageFormat::png: return SdlSurface{IMG_LoadPNG_RW(source.get())};
    }
    return nullptr;
}

bool copy_colors(SDL_Surface& from, Surface& to) {
    // Wraps the bitmap's own memory, so the blit converts straight into it. Freeing this SDL
    // surface leaves the pixels alone.
    const SdlSurface target{SDL_CreateRGBSurfaceWithFormatFrom(
        to.pixels().data(), to.width(), to.height(), 32, static_cast<int>(to.row(0).size_bytes()),
        SDL_PIXELFORMAT_XRGB8888)};
    // With a colour key or blending on, the blit would skip or mix transparent pixels instead of
    // copying them.
    SDL_SetColorKey(&from, SDL_FALSE, 0);
    SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(&from, nullptr, target.get(), nullptr) != 0) return false;

    // Some of SDL's conversions leave an alpha value in the spare byte.
    for (Pixel& pixel : to.pixels())
        pixel &= 0xFFFFFF;
    return true;
}

} // namespace

OwnedBitmap decode_image(std::span<const std::uint8_t> file) {
    // Both limits count: 9000x9000 passes the side limit, but its 81000000 pixels exceed the
    // budget of 67108864.
    const auto header = read_image_header(file);
    if (!header || std::max(header->size.cx, header->size.cy) > max_image_side ||
        !has_room_for_bitmap(header->size))
        return {};

    const SdlSurface decoded = decode(header->format, file);
    if (!decoded) return {};

    Surface* bits = nullptr;
    // Sized by what was decoded, so the copy fits. If it fails, the owner deletes the bitmap and
    // its pixels return to the budget.
    OwnedBitmap bitmap{CreateDIBSection({decoded->w, decoded->h}, bits)};
    if (!bitmap || !copy_colors(*decoded, *bits)) return {};
    return bitmap;
}

} // namespace platform
