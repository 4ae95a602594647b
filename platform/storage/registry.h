#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The registry is the text file \Windows\registry.reg, which a person may edit while the program
// runs. Names match without regard to case. Any thread may call these functions.
namespace platform {

struct RegistryKey {
    std::u16string_view root; ///< Such as "HKEY_CURRENT_USER".
    std::u16string_view sub_key;
};

using RegistryValue = std::variant<std::u16string, std::uint32_t>;

/// True when the key was there or has been made.
[[nodiscard]] bool create_registry_key(const RegistryKey& key);

struct RegistryEntry {
    bool has_key = false;
    std::optional<RegistryValue> value;
};

RegistryEntry find_registry_entry(const RegistryKey& key, std::u16string_view name);

/// On failure the registry stays as it was.
[[nodiscard]] bool set_registry_value(const RegistryKey& key, std::u16string_view name,
                                      const RegistryValue& value);

} // namespace platform
