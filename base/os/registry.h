#pragma once

#include "platform/storage/registry.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A key path is a root's name, a separator and the sub key: "HKEY_CURRENT_USER\Software\LUMO".
namespace os {

/// Nothing when the path does not start with a root's name in capitals.
std::optional<platform::RegistryKey> split_registry_path(std::u16string_view key_path);

/// Makes the key when it is missing. True only when the value was stored.
[[nodiscard]] bool write_registry_string(std::u16string_view key_path, std::u16string_view name,
                                         std::u16string_view text);

/// Makes the key when it is missing; false when that fails. `value` is left alone unless the
/// registry holds a DWORD of that name.
bool read_registry_dword(std::u16string_view key_path, std::u16string_view name,
                         std::uint32_t& value);

} // namespace os
