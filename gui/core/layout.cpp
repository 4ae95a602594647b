#include "gui/core/layout.h"

#include "gui/paint/name_table.h"

namespace tessel {

namespace {

constexpr NamedValue<AnchorType> anchor_names[] = {
    {AnchorType::min_side, u"MIN_SIDE"}, {AnchorType::both_side, u"BOTH_SIDE"},
    {AnchorType::max_side, u"MAX_SIDE"}, {AnchorType::ratio, u"RATIO"},
    {AnchorType::center, u"CENTER"},
};

Span centred_in(Span area, int length) {
    return {area.start + (area.length - length) / 2, length};
}

} // namespace

std::optional<AnchorType> parse_anchor(std::u16string_view name) {
    return find_value(anchor_names, name);
}

Span anchor_on_axis(AnchorType anchor, Span area, int skin_length, Span declared) {
    const int growth = area.length - skin_length;
    const auto scaled = [&](std::int64_t offset) {
        return skin_length == 0 ? offset : offset * area.length / skin_length;
    };

    std::int64_t offset = declared.start;
    std::int64_t length = declared.length;
    switch (anchor) {
    case AnchorType::min_side: break;
    case AnchorType::both_side: length += growth; break;
    case AnchorType::max_side: offset += growth; break;
    case AnchorType::ratio:
        offset = scaled(declared.start);
        length = scaled(declared.end()) - offset;
        break;
    case AnchorType::center: offset = scaled(offset + length / 2) - length / 2; break;
    }
    return {limit_coordinate(area.start + offset), limit_coordinate(length)};
}

Span place_on_axis(Placement placement, const PlacementFacts& facts) {
    const int needed = facts.declared.length;
    const Span work_area = facts.work_area;
    switch (placement) {
    case Placement::as_declared: return facts.declared;
    case Placement::centre: return centred_in(work_area, needed);
    case Placement::centre_on_owner: return centred_in(facts.owner, needed);
    case Placement::fill: return {work_area.start, std::max(needed, work_area.length)};
    case Placement::start: return {work_area.start, needed};
    case Placement::end: return {work_area.end() - needed, needed};
    case Placement::frozen: return facts.current;
    }
    return {facts.current.start, std::max(needed, facts.current.length)};
}

} // namespace tessel
