#include "platform/storage/registry.h"

#include "platform/storage/mounts.h"
#include "platform/storage/open_file.h"
#include "platform/storage/registry_text.h"

#include <cerrno>
#include <chrono>
#include <mutex>
#include <sys/stat.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::u16string_view registry_path = u"\\Windows\\registry.reg";

/// Two edits closer together than this may leave a file with the same time stamp.
constexpr auto stamp_resolution = 20ms;

/// The registry file, parsed again only when it has changed.
class RegistryFile {
public:
    /// Null when the file is there but cannot be read, in which case it must not be written.
    const RegistryText* current() {
        const auto host = to_host_path(registry_path);
        if (!host) return nullptr;
        struct stat status {};
        if (stat(host->path.c_str(), &status) != 0)
            return errno == ENOENT ? take({}, std::nullopt) : nullptr;

        const Stamp stamp{status.st_dev, status.st_ino, status.st_size,
                          std::chrono::seconds(status.st_ctim.tv_sec) +
                              std::chrono::nanoseconds(status.st_ctim.tv_nsec)};
        if (stamp == stamp_) return &text_;

        const auto age = std::chrono::system_clock::now().time_since_epoch() - stamp.changed;
        auto bytes = read_small_file(registry_path);
        if (!bytes) return nullptr;
        return take(std::move(*bytes),
                    age > stamp_resolution ? std::optional(stamp) : std::nullopt);
    }

    bool change(const auto& edit) {
        const RegistryText* before = current();
        if (!before) return false;
        RegistryText after = *before;
        return edit(after) && replace_file(registry_path, after.to_string());
    }

private:
    struct Stamp {
        dev_t volume;
        ino_t file;
        off_t size;
        std::chrono::nanoseconds changed;

        bool operator==(const Stamp&) const = default;
    };

    const RegistryText* take(std::string bytes, const std::optional<Stamp>& stamp) {
        if (bytes != bytes_) text_ = RegistryText(bytes);
        bytes_ = std::move(bytes);
        stamp_ = stamp;
        return &text_;
    }

    std::optional<Stamp> stamp_; ///< None while the stamp cannot vouch for the bytes.
    std::string bytes_;
    RegistryText text_;
};

std::mutex registry_mutex;
RegistryFile registry;

std::u16string full_name(const RegistryKey& key) {
    std::u16string name(key.root);
    if (!key.sub_key.empty()) name.append(u"\\").append(key.sub_key);
    return name;
}

} // namespace

bool create_registry_key(const RegistryKey& key) {
    const std::lock_guard lock(registry_mutex);
    const std::u16string name = full_name(key);
    if (const RegistryText* text = registry.current(); text && text->has_key(name)) return true;
    return registry.change([&](RegistryText& text) { return text.add_key(name); });
}

std::optional<RegistryValue> get_registry_value(const RegistryKey& key, std::u16string_view name) {
    const std::lock_guard lock(registry_mutex);
    const RegistryText* text = registry.current();
    return text ? text->get(full_name(key), name) : std::nullopt;
}

bool set_registry_value(const RegistryKey& key, std::u16string_view name,
                        const RegistryValue& value) {
    const std::lock_guard lock(registry_mutex);
    return registry.change(
        [&](RegistryText& text) { return text.set(full_name(key), name, value); });
}

} // namespace platform
