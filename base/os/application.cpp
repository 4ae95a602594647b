#include "base/os/application.h"

#include "base/liba/active_scheduler.h"
#include "base/os/fatal_error.h"
#include "base/os/log.h"
#include "platform/instances/named_mutex.h"
#include "platform/shell/cursors.h"
#include "platform/windows/messages.h"
#include "platform/windows/tick_count.h"
#include "platform/windows/window.h"

namespace os {

using namespace platform;

namespace {

constexpr std::size_t longest_class_name = 38;
constexpr std::chrono::seconds longest_start{4};

void log_shutdown_step(int step) {
    log() << static_cast<int>(GetTickCount()) << " Application::~Application " << step << "\n";
}

void send_command_line(HWND window, std::u16string_view command_line) {
    const COPYDATASTRUCT record{.cbData =
                                    static_cast<DWORD>(command_line.size() * sizeof(char16_t)),
                                .lpData = command_line.data()};
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
}

} // namespace

Application::Application(HINSTANCE module, std::u16string_view name)
    : module_(module), class_name_(u"TesselClass_" + std::u16string(name)) {
    constexpr std::u16string_view place = u"Application::Application";
    if (class_name_.size() > longest_class_name)
        fatal_error(place, u"Application name is too long. Sorry.");
    if (instance_) fatal_error(place, u"instance != 0");
    instance_ = this;
    scheduler_ = std::make_unique<liba::CActiveScheduler>();
}

Application::~Application() {
    log_shutdown_step(1);
    scheduler_.reset();
    log_shutdown_step(2);
    release_instance_mutex();
    // On a handset the third step shuts COM down, which this device does without.
    log_shutdown_step(3);
    log_shutdown_step(4);
    instance_ = nullptr;
}

Application::RunningInstance Application::find_running_instance(std::u16string_view command_line) {
    mutex_ = std::make_unique<NamedMutex>(class_name_);
    if (!mutex_->is_valid()) return RunningInstance::none;
    if (!mutex_->lock(longest_start)) return RunningInstance::hung;

    bool found = false;
    EnumWindows([&](HWND window) {
        found = GetClassNameW(window) == class_name_ && GetParent(window) == HWND{};
        if (found) send_command_line(window, command_line);
        return !found;
    });
    SetCursor(LoadCursorW(IDC_WAIT));
    if (is_other_process_hung()) return RunningInstance::hung;
    return found ? RunningInstance::reached : RunningInstance::none;
}

void Application::release_instance_mutex() {
    SetCursor({});
    mutex_.reset();
}

} // namespace os
