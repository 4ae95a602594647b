/*
 * Answers questions about the device from system calls: its kind, its screen and the room left for
 * forms. The kind is remembered per boot, while the screen and the input panel are asked about
 * anew on each call.
 */
#include "gui/skin/platform_services.h"

#include "base/liba/conversions.h"
#include "base/os/log.h"
#include "platform/graphics/device_context.h"
#include "platform/shell/shell_calls.h"
#include "platform/shell/system_info.h"

namespace tessel {

using namespace platform;

namespace {

/// Asks its question once for each boot of the device.
template <bool (*ask)()>
bool remembered() {
    // Each `ask` function gives its own instance of the template, so different questions do not
    // share these variables.
    static int asked_at_boot = -1;
    static bool answer = false;
    if (asked_at_boot != boot_count()) {
        asked_at_boot = boot_count();
        answer = ask();
    }
    return answer;
}

bool ask_is_smartphone() {
    const std::u16string type = SystemParametersInfoW(SPI_GETPLATFORMTYPE);
    os::log() << "static_capability_is_smartphone=" << type << "\n";
    return liba::to_lower(type) == u"smartphone";
}

bool ask_uses_soft_keys() {
    return ask_is_smartphone() || GetVersionExW().dwMajorVersion > 4;
}

int bar_height(int screen_width) {
    if (!is_smartphone()) return screen_width == 480 || screen_width == 640 ? 52 : 26;
    switch (screen_width) {
    case 176: return 20;
    case 240: return 27;
    case 352: return 40;
    case 480: return 54;
    // At other widths the bars count as 0 high, and the work area starts out as the whole screen.
    default: return 0;
    }
}

} // namespace

bool is_smartphone() {
    return remembered<ask_is_smartphone>();
}

bool uses_soft_keys() {
    return remembered<ask_uses_soft_keys>();
}

Point get_screen_size() {
    const ScreenDC screen{GetDC()};
    return {GetDeviceCaps(screen.get(), HORZRES), GetDeviceCaps(screen.get(), VERTRES)};
}

WorkArea get_workarea(InputPanel input_panel) {
    const Point screen = get_screen_size();
    const Point origin{0, bar_height(screen.x)};
    // A Pocket PC screen of 240 by 320 has bars of 26, so the area starts at 0, 26 and is 240 by
    // 268.
    WorkArea area{origin, screen - origin * 2};

    SIPINFO panel;
    // The rectangle's right and bottom are positions on the screen, so the origin is taken off to
    // get a size. If the call fails or the panel is down, the area above stands.
    if (input_panel == InputPanel::avoid && !is_smartphone() && SHSipInfo(SPI_GETSIPINFO, panel) &&
        (panel.fdwFlags & SIPF_ON) != 0)
        area.size = Point{panel.rcVisibleDesktop.right, panel.rcVisibleDesktop.bottom} - origin;

    os::log() << "Form::get_workarea " << area.origin << " " << area.size << "\n";
    return area;
}

} // namespace tessel
