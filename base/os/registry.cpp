/*
 * Cuts the root's name off a key path and passes the rest to the platform's registry. Writing and
 * reading both make a missing key on the way.
 */
#include "base/os/registry.h"

#include "base/liba/conversions.h"
#include "base/os/log.h"

#include <algorithm>

namespace os {

std::optional<platform::RegistryKey> split_registry_path(std::u16string_view key_path) {
    for (const std::u16string_view root :
         {u"HKEY_CLASSES_ROOT", u"HKEY_LOCAL_MACHINE", u"HKEY_USERS", u"HKEY_CURRENT_USER"}) {
        // `HKEY_CURRENT_USER\Software` gives the sub key `Software`. The std::min lets a root
        // alone give an empty sub key, where substr would throw past the end.
        if (liba::starts_with(key_path, root))
            return {{root, key_path.substr(std::min(root.size() + 1, key_path.size()))}};
    }
    return std::nullopt;
}

bool write_registry_string(std::u16string_view key_path, std::u16string_view name,
                           std::u16string_view text) {
    const auto key = split_registry_path(key_path);
    log() << "xxxxx 0\n";
    if (!key || !platform::create_registry_key(*key)) return false;
    log() << "xxxxx 1\n";
    const bool stored = platform::set_registry_value(*key, name, std::u16string(text));
    log() << (stored ? "xxxxx 3\n" : "xxxxx 2\n");
    return stored;
}

// log() calls this for its switch, so a log statement in here would call back into it without end.
bool read_registry_dword(std::u16string_view key_path, std::u16string_view name,
                         std::uint32_t& value) {
    const auto key = split_registry_path(key_path);
    if (!key) return false;
    const auto [has_key, stored] = platform::find_registry_entry(*key, name);
    // A key without the value still counts as success.
    if (!stored) return has_key || platform::create_registry_key(*key);
    if (const auto* number = std::get_if<std::uint32_t>(&*stored)) value = *number;
    return true;
}

} // namespace os
