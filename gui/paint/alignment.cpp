#include "gui/paint/alignment.h"

#include <algorithm>
#include <array>

namespace tessel {
namespace {

/// In the order of the enumerators.
using Names = std::array<std::u16string_view, 3>;

template <typename Alignment>
std::optional<Alignment> parse(const Names& names, std::u16string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Alignment>(found - names.begin());
}

} // namespace

std::optional<HAlignment> parse_halignment(std::u16string_view name) {
    return parse<HAlignment>({u"LEFT", u"CENTER", u"RIGHT"}, name);
}

std::optional<VAlignment> parse_valignment(std::u16string_view name) {
    return parse<VAlignment>({u"TOP", u"VCENTER", u"BOTTOM"}, name);
}

} // namespace tessel
