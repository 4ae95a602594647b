#pragma once

#include "gui/skin/skin_format.h"
#include "tools/skin_compiler/mistake.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// A skin with its styles, variables and names worked out. The maps are in the file's name order.
namespace skin_compiler {

using Bytes = std::vector<std::uint8_t>;
/// Contents by file name.
using Files = std::map<std::string, Bytes>;

template <typename Value>
struct Property {
    Value value;
    Place place;
};

template <typename Value>
using Table = std::map<std::u16string, Property<Value>>;

/// A picture or a font while its index is not known yet: only those in use get one.
struct ImageUse {
    std::u16string name;
    tessel::PictureLayout layout;
};
struct FontUse {
    std::u16string description;
};

struct Section {
    /// In the order of a section's tables in the file.
    std::tuple<Table<int>, Table<tessel::Point>, Table<std::u16string>, Table<ImageUse>,
               Table<tessel::Color>, Table<FontUse>>
        tables;

    template <typename Value>
    Table<Value>& table() {
        return std::get<Table<Value>>(tables);
    }
};

/// A control that the form makes by itself.
struct DeclaredControl {
    std::u16string name;
    std::u16string kind;
    Place place;
};

struct Form : Section {
    std::map<std::u16string, Section> controls;
    std::vector<DeclaredControl> declared;
};

struct Skin {
    std::u16string version_id;
    std::u16string devices;
    std::vector<tessel::Point> screens;
    std::map<std::u16string, Form> forms;
    std::map<std::u16string, Section> kinds;
    Files picture_files;
};

} // namespace skin_compiler
