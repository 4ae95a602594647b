/*
 * Shows the device's frames in a desktop window, enlarged by a whole zoom factor. The last frame
 * is kept, so that present can draw just the changed part, while on_event can redraw everything.
 * Both go through draw, which scales from the frame into the window's surface. Cursors are made on
 * first use and kept for each shape.
 */
#include "platform/desktop/sdl_window.h"

#include "platform/shell/cursors.h"
#include "platform/shell/internal/resource_table.h"

#include <utility>

namespace platform {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, Closer<SDL_FreeSurface>>;

/// The surface borrows the pixels, and is only ever read.
SdlSurface wrap(std::span<const std::uint32_t> pixels, SIZE size, SDL_PixelFormatEnum format) {
    // The pitch of four bytes a pixel means that rows must follow each other without padding.
    return SdlSurface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), size.cx, size.cy, 32, size.cx * 4, format)};
}

// SDL wants a size where RECT has edges: left 10, top 20, right 30, bottom 50 at zoom 2 becomes
// {20, 40, 40, 60}.
SDL_Rect zoomed(const RECT& area, int zoom) {
    return {area.left * zoom, area.top * zoom, area.width() * zoom, area.height() * zoom};
}

SDL_SystemCursor desktop_cursor(HCURSOR cursor) {
    switch (static_cast<std::uintptr_t>(cursor)) {
    case IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
    case IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case IDC_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case IDC_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case IDC_SIZEWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case IDC_SIZENS: return SDL_SYSTEM_CURSOR_SIZENS;
    case IDC_SIZEALL: return SDL_SYSTEM_CURSOR_SIZEALL;
    case IDC_NO: return SDL_SYSTEM_CURSOR_NO;
    case IDC_HAND: return SDL_SYSTEM_CURSOR_HAND;
    case IDC_APPSTARTING: return SDL_SYSTEM_CURSOR_WAITARROW;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

} // namespace

SdlWindow::SdlWindow(SIZE screen, int zoom)
    : zoom_(zoom),
      window_(SDL_CreateWindow("Chimeforge", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               screen.cx * zoom, screen.cy * zoom, 0)),
      frame_{screen} {
    if (!window_) return;
    const auto icon = application_icon();
    const SIZE size{application_icon_side, application_icon_side};
    // SDL copies the icon, so the surface and pixels may go right after the call.
    SDL_SetWindowIcon(window_.get(), wrap(icon, size, SDL_PIXELFORMAT_ARGB8888).get());
}

void SdlWindow::present(const Frame& frame, const RECT& changed) {
    // Compared before frame_ is replaced, or a turned screen would keep the old window size.
    if (frame.size != frame_.size)
        SDL_SetWindowSize(window_.get(), frame.size.cx * zoom_, frame.size.cy * zoom_);
    frame_ = frame;
    draw(changed);
}

void SdlWindow::on_event(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        draw({0, 0, frame_.size.cx, frame_.size.cy});
}

void SdlWindow::draw(const RECT& area) {
    // Fetched for each drawing, since a change of size makes the earlier surface invalid.
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    const SdlSurface source = wrap(frame_.pixels, frame_.size, SDL_PIXELFORMAT_XRGB8888);
    if (!target || !source) return;

    const SDL_Rect from = zoomed(area, 1);
    // Not const: SDL_BlitScaled writes back the part it really drew, and just that is then shown.
    SDL_Rect to = zoomed(area, zoom_);
    if (SDL_BlitScaled(source.get(), &from, target, &to) == 0)
        SDL_UpdateWindowSurfaceRects(window_.get(), &to, 1);
}

void SdlWindow::set_cursor(HCURSOR cursor) {
    // Setting the same cursor again costs nothing.
    if (std::exchange(cursor_, cursor) == cursor) return;
    const SDL_SystemCursor shape = desktop_cursor(cursor);
    // A shape that could not be made stays null here, and is tried again when it is next chosen.
    auto& loaded = cursors_[shape];
    if (!loaded) loaded.reset(SDL_CreateSystemCursor(shape));
    SDL_SetCursor(loaded.get());
}

void SdlWindow::set_in_front(bool in_front) {
    if (!in_front) return SDL_MinimizeWindow(window_.get());
    // Raising alone does not bring back a minimized window.
    SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

} // namespace platform
