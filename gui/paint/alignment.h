#pragma once

#include <optional>
#include <string_view>

namespace tessel {

enum class HAlignment { left, center, right };
enum class VAlignment { top, center, bottom };

/// By the exact names that skins use; nothing for any other text.
std::optional<HAlignment> parse_halignment(std::u16string_view name);
std::optional<VAlignment> parse_valignment(std::u16string_view name);

} // namespace tessel
