#include "platform/instances/internal/meeting_place.h"

#include "platform/storage/mounts.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

MeetingPlace::MeetingPlace() {
    const auto store = to_host_path(u"\\");
    if (!store) return;

    const std::string location = store->path + "/.instances-" + std::to_string(geteuid());
    mkdir(location.c_str(), S_IRWXU);
    Descriptor folder{open(location.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};

    struct stat status {};
    if (folder && fstat(folder.get(), &status) == 0 && status.st_uid == geteuid())
        folder_ = std::move(folder);
}

std::string MeetingPlace::path(std::string_view name) const {
    return "/proc/self/fd/" + std::to_string(folder_.get()) + '/' + std::string(name);
}

std::vector<std::string> MeetingPlace::names_ending_in(std::string_view suffix) const {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path(""), error); entry != end(entry);
         entry.increment(error)) {
        std::string name = entry->path().filename();
        if (name.ends_with(suffix)) names.push_back(std::move(name));
    }
    return names;
}

} // namespace platform
