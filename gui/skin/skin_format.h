#pragma once

#include "gui/paint/color.h"
#include "gui/paint/picture_layout.h"
#include "gui/paint/point.h"

#include <array>
#include <cstdint>
#include <string_view>

// The records of a compiled skin, which docs/skins.md lays out byte by byte.
namespace tessel {

/// A count of bytes from the start of the skin. In a link, 0 stands for none.
using SkinOffset = std::uint32_t;

/// A skin is drawn at its own size, or at a whole multiple of it up to this one.
constexpr int largest_scale = 4;

// Far beyond what any skin needs. They bound the time and the memory that a file can ask for.
constexpr int largest_skin = 8 << 20;
constexpr std::size_t longest_skin_string = 1000;
/// Of form variants, of one form's controls, of pictures and of fonts.
constexpr int most_skin_entries = 1000;

struct SkinHeader {
    static constexpr std::size_t size = 540;
    static constexpr std::u16string_view magic = u"\u0421\u043A\u0438\u043D";
    /// The units of the version id and of the device letters, the closing zero among them.
    static constexpr std::size_t text_field_length = 32;
    static constexpr std::size_t base_size_count = 32;

    std::u16string_view version_id;
    SkinOffset forms_root = 0;
    SkinOffset kinds_root = 0;
    int picture_count = 0;
    int font_count = 0;
    SkinOffset string_table = 0;
    /// The screens that the skin was drawn for. A first one of 0 by 0 stands for any screen.
    std::array<Point, base_size_count> base_sizes;
    std::u16string_view devices;
};

/// A form variant, a control or a kind: a node of a search tree, with one table of properties for
/// each type. Only a form's node goes on past `size`, with its controls.
struct SectionNode {
    static constexpr std::size_t size = 60;
    static constexpr std::size_t tables_position = 12;
    static constexpr std::size_t table_bounds_size = 8;
    static constexpr std::size_t control_list_position = 68;
    static constexpr std::size_t control_entry_size = 4;

    SkinOffset offset = 0;
    SkinOffset left = 0;
    SkinOffset right = 0;
    std::u16string_view name;
};

// A property's record starts with the 16-bit offset of its name. `table` is the place of its
// table among the six of a section.

struct IntegerNode {
    static constexpr std::size_t table = 0, size = 8;
    int value;
};

struct PointNode {
    static constexpr std::size_t table = 1, size = 6;
    Point value;
};

struct StringNode {
    static constexpr std::size_t table = 2, size = 4;
    std::u16string_view value;
};

struct PictureNode {
    static constexpr std::size_t table = 3, size = 20;
    PictureLayout layout;
    int index;
};

struct ColorNode {
    static constexpr std::size_t table = 4, size = 6;
    Color value;
};

struct FontNode {
    static constexpr std::size_t table = 5, size = 8;
    int index;
};

} // namespace tessel
