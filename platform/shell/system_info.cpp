/*
 * Takes the platform name and version from the current shell's device kind; without a current
 * shell the calls give empty or zero answers, or do nothing.
 */
#include "platform/shell/system_info.h"

#include "platform/shell/internal/shell_state.h"

namespace platform {

std::u16string SystemParametersInfoW(SystemParameter) {
    const ShellState* shell = ShellState::current();
    if (!shell) return {};
    return shell->kind == DeviceKind::smartphone ? u"SmartPhone" : u"PocketPC";
}

OSVERSIONINFOW GetVersionExW() {
    const ShellState* shell = ShellState::current();
    if (!shell) return {};
    // Only the version sets this kind apart: its platform name is still "PocketPC".
    if (shell->kind == DeviceKind::pocket_pc_classic) return {4, 21};
    return {5, 1};
}

void SystemIdleTimerReset() {
    if (ShellState* shell = ShellState::current()) shell->host.keep_awake();
}

int boot_count() {
    return ShellState::boots;
}

} // namespace platform
