/*
 * Lays the skin out in one byte buffer, with each section as a tree node that points to its name,
 * its subtrees and its tables. SkinWriter runs the same body twice: the first run serves to
 * collect the strings, pictures and fonts, and the second writes the sections at their final
 * offsets. Both runs must therefore meet the same data in the same order. The header is built
 * apart and copied in at the end, when all offsets are known.
 */
#include "tools/skin_compiler/skin_writer.h"

#include "platform/storage/byte_writer.h"

#include <algorithm>
#include <span>

namespace skin_compiler {
namespace {

using tessel::Point;
using tessel::SkinHeader;
using tessel::SkinOffset;

/// Appends the fields that a skin has.
struct FieldWriter : platform::ByteWriter {
    void point(Point value) { u16(value.x), u16(value.y); }

    /// Fills up to `length` units with zeros.
    void text(std::u16string_view value, std::size_t length) {
        // The value must not be longer than the length, or the subtraction wraps round.
        units(value);
        units(std::u16string(length - value.size(), 0));
    }
    void string(std::u16string_view value) { text(value, value.size() + 1); }

    // Rounds up to a multiple of four: 13 becomes 16, and 16 stays.
    void align() { bytes.resize((bytes.size() + 3) / 4 * 4); }
    SkinOffset end() const { return bytes.size(); }
};

int index_in(std::vector<std::u16string>& list, const std::u16string& entry) {
    const auto index = std::ranges::find(list, entry) - list.begin();
    if (index == std::ssize(list)) list.push_back(entry);
    return static_cast<int>(index);
}

/// The strings with 16-bit offsets come right after the header, and the sections after them. Where
/// the sections start is known only once all the strings have been seen, so it takes two passes.
class SkinWriter {
public:
    Bytes write(const Skin& skin) {
        // Room for the header is kept here, so string offsets already count from the start of the
        // file.
        near_strings_.bytes.resize(SkinHeader::size);
        write_body(skin);
        // Drops the sections of the first run, whose offsets lacked the strings in front. The
        // second run finds every string known, so nothing shifts any more.
        out_ = near_strings_;
        const FieldWriter header = write_body(skin);
        std::ranges::copy(header.bytes, out_.bytes.begin());
        return std::move(out_.bytes);
    }

private:
    /// Gives the header that goes with it.
    FieldWriter write_body(const Skin& skin) {
        FieldWriter header;
        header.text(SkinHeader::magic, SkinHeader::magic.size());
        header.text(skin.version_id, SkinHeader::text_field_length);
        header.u32(write_tree(skin.forms.begin(), skin.forms.end()));
        header.u32(write_tree(skin.kinds.begin(), skin.kinds.end()));
        header.u32(pictures_.size());
        header.u32(fonts_.size());
        header.u32(out_.end());
        for (const auto* list : {&pictures_, &fonts_})
            for (const std::u16string& entry : *list)
                out_.string(entry);

        for (std::size_t i = 0; i < SkinHeader::base_size_count; ++i) {
            const Point screen = i < skin.screens.size() ? skin.screens[i] : Point{};
            for (const int field : {screen.x, screen.y, 0})
                header.u32(field);
        }
        header.text(skin.devices, SkinHeader::text_field_length);
        return header;
    }

    /// A balanced tree of a run of a map's sections. Gives its root.
    template <typename Iterator>
    SkinOffset write_tree(Iterator first, Iterator last) {
        // Zero marks an empty tree; no node can have that offset in the final run, as the header
        // comes first.
        if (first == last) return 0;
        // The map is sorted, so the names before the middle go into the first subtree. Of three
        // sections the second is the root; of two, the second again, with one child.
        const auto middle = std::next(first, std::distance(first, last) / 2);

        // Collected apart, because the subtrees, name and tables go into out_ while the node is
        // still being filled.
        FieldWriter node;
        node.u32(write_tree(first, middle));
        node.u32(write_tree(std::next(middle), last));
        node.u32(out_.end());
        out_.string(middle->first);
        write_contents(middle->second, node);

        out_.align();
        const SkinOffset offset = out_.end();
        out_.bytes.insert(out_.bytes.end(), node.bytes.begin(), node.bytes.end());
        return offset;
    }

    void write_contents(const Section& section, FieldWriter& node) {
        std::apply([&](const auto&... table) { (write_table(table, node), ...); }, section.tables);
    }

    void write_contents(const Form& form, FieldWriter& node) {
        write_contents(static_cast<const Section&>(form), node);
        node.u32(write_tree(form.controls.begin(), form.controls.end()));
        node.u32(form.declared.size());
        for (const auto& [name, kind, place] : form.declared) {
            node.u16(near_string(name, place));
            node.u16(near_string(kind, place));
        }
    }

    template <typename Value>
    void write_table(const Table<Value>& table, FieldWriter& node) {
        out_.align();
        // A table is given by its start and end, which are equal when it is empty.
        node.u32(out_.end());
        for (const auto& [name, property] : table) {
            out_.u16(near_string(name, property.place));
            write_value(property.value, property.place);
        }
        node.u32(out_.end());
    }

    void write_value(int value, const Place&) {
        // Two bytes of name and two of padding put the number on a four-byte boundary.
        out_.u16(0);
        out_.u32(value);
    }

    void write_value(Point value, const Place&) { out_.point(value); }

    void write_value(const std::u16string& value, const Place& place) {
        out_.u16(near_string(value, place));
    }

    void write_value(const ImageUse& image, const Place& place) {
        const auto& [outer_origin, inner_origin, inner_end, outer_end, stretch] = image.layout;
        for (const Point corner : {outer_origin, inner_origin, inner_end, outer_end})
            out_.point(corner);
        const int index = index_in(pictures_, image.name);
        // The index is stored in one byte, so 255 is the last that fits.
        if (index > UINT8_MAX) place.fail("a skin has 256 pictures at most");
        out_.u8(index);
        out_.u8(stretch);
    }

    void write_value(tessel::Color value, const Place&) {
        for (const int byte : {value.red, value.green, value.blue, value.fourth})
            out_.u8(byte);
    }

    void write_value(const FontUse& font, const Place& place) {
        write_value(index_in(fonts_, font.description), place);
    }

    int near_string(const std::u16string& text, const Place& place) {
        // The offset is noted before the string is appended, and an equal text gets the earlier
        // offset.
        const auto [entry, is_new] = near_offsets_.try_emplace(text, near_strings_.end());
        if (is_new) near_strings_.string(text);
        // An end of 65536 still passes: with its closing zero a string takes two bytes at least,
        // so it starts at 65534 or earlier.
        if (near_strings_.end() > UINT16_MAX + 1)
            place.fail("names and texts no longer fit the 16-bit offsets");
        return static_cast<int>(entry->second);
    }

    FieldWriter out_;
    FieldWriter near_strings_;
    std::map<std::u16string, SkinOffset> near_offsets_;
    std::vector<std::u16string> pictures_;
    std::vector<std::u16string> fonts_;
};

} // namespace

Bytes write_skin(const Skin& skin) {
    return SkinWriter().write(skin);
}

} // namespace skin_compiler
