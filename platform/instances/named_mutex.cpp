#include "platform/instances/named_mutex.h"

#include "platform/instances/internal/meeting_place.h"
#include "platform/text/unicode.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace platform {

NamedMutex::NamedMutex(std::u16string_view name) {
    const MeetingPlace place;
    if (!place.is_valid()) return;

    std::string file_name = to_utf8(name) + ".lock";
    std::ranges::replace(file_name, '/', '\\');
    file_ = Descriptor{
        open(place.path(file_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)};
}

bool NamedMutex::lock(std::chrono::milliseconds patience) {
    // A file lock has no wait with a limit.
    constexpr std::chrono::milliseconds between_tries{10};
    while (flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (patience < between_tries) return false;
        std::this_thread::sleep_for(between_tries);
        patience -= between_tries;
    }
    return true;
}

} // namespace platform
