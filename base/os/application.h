#pragma once

#include "base/liba/nocopy.h"
#include "platform/windows/handles.h"

#include <memory>
#include <string>
#include <string_view>

namespace liba {
class CActiveScheduler;
}

namespace platform {
class NamedMutex;
}

namespace os {

/// The running program: made first and destroyed last, on the main thread, one at a time.
class Application : liba::Nocopy {
public:
    Application(platform::HINSTANCE module, std::u16string_view name);
    ~Application();

    /// Null while there is no application.
    static Application* get_instance() { return instance_; }

    platform::HINSTANCE get_hinstance() const { return module_; }
    liba::CActiveScheduler& get_scheduler() { return *scheduler_; }

    /// The class of every form window, by which a second start finds the first.
    const std::u16string& get_class_name() const { return class_name_; }

    enum class RunningInstance {
        none,
        reached, ///< It has been handed the command line.
        hung,    ///< It is there, but has not answered for a few seconds.
    };

    /// Looks whether the program is running already. Further starts wait here until
    /// release_instance_mutex(), so that they find this one's window.
    RunningInstance find_running_instance(std::u16string_view command_line);

    /// Call this once the main window exists. It also takes away the wait cursor.
    void release_instance_mutex();

private:
    static inline Application* instance_ = nullptr;

    platform::HINSTANCE module_;
    std::u16string class_name_;
    std::unique_ptr<platform::NamedMutex> mutex_;
    std::unique_ptr<liba::CActiveScheduler> scheduler_;
};

} // namespace os
