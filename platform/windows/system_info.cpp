/*
 * Answers from the kind of the current device; without a device, the parameter text is empty and
 * the version is value-initialised.
 */
#include "platform/windows/system_info.h"

#include "platform/device_state.h"

namespace platform {

std::u16string SystemParametersInfoW(SystemParameter) {
    const DeviceState* device = DeviceState::current();
    if (!device) return {};
    // The requested parameter is ignored, and each kind other than the smartphone gives the same
    // text.
    return device->kind == DeviceKind::smartphone ? u"SmartPhone" : u"PocketPC";
}

OSVERSIONINFOW GetVersionExW() {
    const DeviceState* device = DeviceState::current();
    if (!device) return {};
    if (device->kind == DeviceKind::pocket_pc_classic) return {4, 21};
    return {5, 1};
}

void SystemIdleTimerReset() {
    if (DeviceState* device = DeviceState::current()) device->host.keep_awake();
}

int boot_count() {
    return DeviceState::boots;
}

} // namespace platform
