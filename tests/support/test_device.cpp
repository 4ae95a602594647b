/*
 * Sets up a device on throw-away storage and lets tests look at it: at pixels of the host's
 * current frame, and at captions and texts from a view of the shell that is fetched anew for each
 * call.
 */
#include "tests/support/test_device.h"

#include "platform/closer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

namespace test {

using namespace platform;

namespace {

std::vector<std::u16string> captions_of(const auto& items) {
    std::vector<std::u16string> captions;
    for (const auto& item : items)
        captions.push_back(item.separator ? u"-" : item.caption);
    return captions;
}

} // namespace

// The order of the members matters: storage is mounted and the host exists before the device is
// built on them.
TestDevice::TestDevice(DeviceKind kind, SIZE screen) : device_({kind, screen}, host_) {}

std::uint32_t TestDevice::pixel(POINT point) const {
    const Frame frame = host_.frame();
    // Pixels lie row by row: in a frame 240 wide, the point (3, 2) has index 2 * 240 + 3 = 483.
    if (RECT{0, 0, frame.size.cx, frame.size.cy}.contains(point))
        return frame.pixels[point.y * frame.size.cx + point.x] & 0xFFFFFF;
    ADD_FAILURE() << "nothing has been shown at " << point.x << ", " << point.y;
    return 0;
}

void TestDevice::save_png(const std::filesystem::path& path) const {
    const Frame frame = host_.frame();
    // The surface works on this copy in place, so the copy is declared first and outlives it.
    std::vector pixels(frame.pixels.begin(), frame.pixels.end());
    const std::unique_ptr<SDL_Surface, Closer<SDL_FreeSurface>> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frame.size.cx, frame.size.cy, 32,
                                           frame.size.cx * 4, SDL_PIXELFORMAT_XRGB8888)};
    EXPECT_TRUE(surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) << SDL_GetError();
}

std::vector<std::u16string> TestDevice::bar_captions() const {
    return captions_of(shell().menu_bar.buttons);
}

std::vector<std::u16string> TestDevice::popup_captions() const {
    const auto popups = shell().popups;
    return popups.empty() ? std::vector<std::u16string>{} : captions_of(popups.back().rows);
}

std::optional<std::u16string> TestDevice::message_box_text() const {
    const auto box = shell().message_box;
    return box ? std::optional(box->text) : std::nullopt;
}

} // namespace test
