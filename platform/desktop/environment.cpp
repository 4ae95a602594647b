/*
 * Builds the program's settings from environment variables, read through the caller's function.
 * Device, screen, zoom, store and card are settled in that order, since the default screen depends
 * on the device and the default zoom on the screen. The first value that does not pass ends the
 * work with an error that names its variable and shows its value; an empty value selects a
 * default.
 */
#include "platform/desktop/environment.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int least_side = 160;
constexpr int greatest_side = 2048;
constexpr int greatest_zoom = 4;
/// A screen with no side longer than this is too small to use at its true size.
constexpr int small_side = 320;

std::optional<int> parse_number(std::string_view text, int least, int greatest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: from_chars stops at the a of 12a and takes no leading
    // space or plus sign. Empty or overflowing text gives an error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number >= least && number <= greatest ? std::optional(number) : std::nullopt;
}

std::optional<DeviceKind> parse_kind(std::string_view text) {
    if (text.empty() || text == "pocketpc") return DeviceKind::pocket_pc;
    if (text == "pocketpc-classic") return DeviceKind::pocket_pc_classic;
    if (text == "smartphone") return DeviceKind::smartphone;
    return std::nullopt;
}

std::optional<SIZE> parse_screen(std::string_view text, DeviceKind kind) {
    if (text.empty()) return kind == DeviceKind::pocket_pc ? SIZE{480, 640} : SIZE{240, 320};
    // 480x640x2 fails, since everything after the first x must be the height.
    const auto cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = parse_number(text.substr(0, cross), least_side, greatest_side);
    const auto height = parse_number(text.substr(cross + 1), least_side, greatest_side);
    return width && height ? std::optional(SIZE{*width, *height}) : std::nullopt;
}

std::optional<int> parse_zoom(std::string_view text, SIZE screen) {
    // The default 240 by 320 screen gets zoom 2, and 480 by 640 gets 1.
    if (text.empty()) return std::max(screen.cx, screen.cy) <= small_side ? 2 : 1;
    return parse_number(text, 1, greatest_zoom);
}

fs::path default_store(const VariableReader& variable) {
    const fs::path data = variable("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (data.is_absolute()) return data / "chimeforge";
    const fs::path home = variable("HOME");
    return home.empty() ? home : home / ".local/share/chimeforge";
}

/// Empty for an empty path.
std::string absolute_path(const fs::path& chosen, const fs::path& otherwise) {
    std::error_code ignored;
    // Relative folders are fixed against the current one now, so a later change of directory does
    // not move them.
    return fs::absolute(chosen.empty() ? otherwise : chosen, ignored);
}

} // namespace

std::variant<Environment, EnvironmentError> read_environment(const VariableReader& variable) {
    const auto refuse = [&](const char* name, const std::string& expected) {
        std::string value = variable(name);
        // Keeps the message on one line.
        std::ranges::replace(value, '\n', ' ');
        return EnvironmentError{std::string(name) + " is \"" + value + "\", but must be " +
                                expected};
    };

    const auto kind = parse_kind(variable("CHIMEFORGE_DEVICE"));
    if (!kind) return refuse("CHIMEFORGE_DEVICE", "pocketpc, pocketpc-classic or smartphone");

    const auto screen = parse_screen(variable("CHIMEFORGE_SCREEN"), *kind);
    if (!screen)
        return refuse("CHIMEFORGE_SCREEN", "WIDTHxHEIGHT, each from " + std::to_string(least_side) +
                                               " to " + std::to_string(greatest_side));

    const auto zoom = parse_zoom(variable("CHIMEFORGE_ZOOM"), *screen);
    if (!zoom) return refuse("CHIMEFORGE_ZOOM", "from 1 to " + std::to_string(greatest_zoom));

    const std::string store = absolute_path(variable("CHIMEFORGE_STORE"), default_store(variable));
    if (store.empty()) return refuse("CHIMEFORGE_STORE", "a folder, since there is no home folder");

    const std::string card = absolute_path(variable("CHIMEFORGE_CARD"), variable("HOME"));
    std::error_code ignored;
    // The error_code overload does not throw on a failed query, which counts as no folder. The
    // store gets no such test, so it may not exist yet.
    if (!fs::is_directory(card, ignored)) return refuse("CHIMEFORGE_CARD", "a folder that exists");

    return Environment{{*kind, *screen}, *zoom, store, card};
}

} // namespace platform
