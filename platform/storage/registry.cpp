/*
 * Answers registry queries from a parsed copy of the registry file and makes changes by replacing
 * that file. Each public function takes registry_mutex and then uses the one RegistryFile, whose
 * current() refreshes the copy when the stamp or the mounts have changed. A change is never put
 * into the cached copy directly; the next current() picks it up from the file, just as it does a
 * person's edit.
 */
#include "platform/storage/registry.h"

#include "platform/storage/internal/registry_text.h"
#include "platform/storage/internal/stamp.h"
#include "platform/storage/mounts.h"
#include "platform/storage/open_file.h"

#include <cerrno>
#include <mutex>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::u16string_view registry_path = u"\\Windows\\registry.reg";

/// The registry file, parsed again only when it has changed.
class RegistryFile {
public:
    /// Null when the file is there but cannot be read, in which case it must not be written.
    const RegistryText* current() {
        // Every log statement comes here, so an unchanged file costs one system call.
        if (stamp_ && mount_changes_ == mount_changes() && Stamp::of(host_path_) == stamp_)
            return &text_;

        const auto host = to_host_path(registry_path);
        if (!host) return nullptr;
        // Taken before the file is read, so that an edit made in between leaves an old stamp and
        // is noticed next time. A missing or just changed file has no stamp and goes through these
        // steps on every call.
        const auto stamp = Stamp::of(host->path);
        auto bytes = is_missing(host->path) ? "" : read_small_file(registry_path);
        if (!bytes) return nullptr;
        // The same bytes give the same text, so a file that is read again without a stamp is not
        // parsed again.
        if (*bytes != bytes_) text_ = RegistryText(*bytes);
        bytes_ = std::move(*bytes);
        stamp_ = stamp;
        host_path_ = host->path;
        mount_changes_ = mount_changes();
        return &text_;
    }

    // The edit works on a copy, so the cached text still matches the file when the edit or the
    // writing fails. The caller must hold registry_mutex.
    bool change(const auto& edit) {
        const RegistryText* before = current();
        if (!before) return false;
        RegistryText after = *before;
        return edit(after) && replace_file(registry_path, after.to_string());
    }

private:
    // Only ENOENT counts as missing and so as an empty registry. After any other error the file
    // may well exist, and treating it as empty would let the next change replace its contents.
    static bool is_missing(const std::string& host_path) {
        return access(host_path.c_str(), F_OK) != 0 && errno == ENOENT;
    }

    int mount_changes_ = 0;
    std::string host_path_;
    std::optional<Stamp> stamp_;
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
    // A key that is already there needs no writing, so this succeeds even where the file could not
    // be replaced.
    if (const RegistryText* text = registry.current(); text && text->has_key(name)) return true;
    return registry.change([&](RegistryText& text) { return text.add_key(name); });
}

RegistryEntry find_registry_entry(const RegistryKey& key, std::u16string_view name) {
    const std::lock_guard lock(registry_mutex);
    const RegistryText* text = registry.current();
    if (!text) return {};
    const std::u16string key_name = full_name(key);
    return {text->has_key(key_name), text->get(key_name, name)};
}

bool set_registry_value(const RegistryKey& key, std::u16string_view name,
                        const RegistryValue& value) {
    const std::lock_guard lock(registry_mutex);
    return registry.change(
        [&](RegistryText& text) { return text.set(full_name(key), name, value); });
}

} // namespace platform
