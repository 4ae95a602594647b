/*
 * Builds the mutex from an exclusive flock on a file in the meeting place, so the system itself
 * drops the lock once the descriptor is closed.
 */
#include "platform/windows/named_mutex.h"

#include "platform/device_state.h"
#include "platform/text/unicode.h"
#include "platform/windows/meeting_place.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace platform {

NamedMutex::NamedMutex(std::u16string_view name) {
    const MeetingPlace place;
    if (!place.is_valid()) return;

    std::string file_name = to_utf8(name) + ".lock";
    // A slash would name a directory, so `a/b` becomes the file `a\b.lock`.
    std::ranges::replace(file_name, '/', '\\');
    file_ = Descriptor{
        open(place.path(file_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)};

    if (DeviceState* device = DeviceState::current()) device->other_instances.join();
}

void NamedMutex::lock() {
    while (flock(file_.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
}

} // namespace platform
