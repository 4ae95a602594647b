#pragma once

#include <optional>
#include <string_view>

namespace tessel {

/// How a skin spells one value of an enumeration.
template <typename Enum>
struct NamedValue {
    Enum value;
    std::u16string_view name;
};

/// The whole name must match, in case too.
template <typename Enum, std::size_t count>
constexpr std::optional<Enum> find_value(const NamedValue<Enum> (&table)[count],
                                         std::u16string_view name) {
    for (const auto& row : table) {
        if (row.name == name) return row.value;
    }
    return std::nullopt;
}

} // namespace tessel
