/*
 * Works out whether a skin fits the device and at which whole-number scale to show it. A screen of
 * 0 by 0 stands for no particular screen: suits_screen accepts it, and choose_scale answers 1.
 * base_sizes must not be empty, as its first entry is read unchecked.
 */
#include "gui/skin/device_match.h"

#include "gui/skin/platform_services.h"

#include <optional>

namespace tessel {
namespace {

std::optional<int> exact_scale(const SkinHeader& skin, Point screen) {
    // Lower scales are tried first, so a 480 by 640 base wins over a doubled 240 by 320 one.
    for (int scale = 1; scale <= largest_scale; ++scale)
        for (const Point base : skin.base_sizes)
            if (base * scale == screen) return scale;
    return std::nullopt;
}

int nearest_scale(const SkinHeader& skin, Point screen) {
    // A pixel of unused width counts for more than all of the height.
    const auto cost = [&](Point unused) { return std::int64_t{screen.y} * unused.x + unused.y; };

    int best_scale = 1;
    // The cost to beat is that of covering nothing, so scale 1 remains when no base fits.
    std::int64_t best_cost = cost(screen);
    for (int scale = 1; scale <= largest_scale; ++scale) {
        for (const Point base : skin.base_sizes) {
            // With a single base of 176 by 220 on a 480 by 640 screen, scale 2 leaves 128 by 200
            // unused and scale 3 is too wide, so the answer is 2.
            const Point unused = screen - base * scale;
            if (unused.x < 0 || unused.y < 0 || cost(unused) >= best_cost) continue;
            best_cost = cost(unused);
            best_scale = scale;
        }
    }
    return best_scale;
}

} // namespace

bool suits_device(std::u16string_view letters) {
    return letters.empty() || letters.find(is_smartphone() ? u'S' : u'P') != letters.npos;
}

bool suits_screen(const SkinHeader& skin, Point screen) {
    return screen == Point{} || exact_scale(skin, screen) || skin.base_sizes.front() == Point{};
}

int choose_scale(const SkinHeader& skin, Point screen) {
    const Point first = skin.base_sizes.front();
    if (screen == Point{} || first.x == 0 || first.y == 0) return 1;
    const auto exact = suits_device(skin.devices) ? exact_scale(skin, screen) : std::nullopt;
    return exact ? *exact : nearest_scale(skin, screen);
}

} // namespace tessel
