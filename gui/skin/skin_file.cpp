/*
 * Loads a compiled skin into one block of UTF-16 units and answers searches by reading its records
 * where they lie. Construction reads the bytes, then accepts them only if the size, the magic and
 * the two padded texts of the header pass. Sections form binary search trees linked by offsets,
 * and each section points to tables of properties that are searched by halving. Names and texts
 * come back as views of the block, so they last no longer than this object, and the block must not
 * change after loading.
 */
#include "gui/skin/skin_file.h"

#include "base/liba/zip_file.h"
#include "base/os/file.h"
#include "base/os/log.h"
#include "base/os/path.h"

#include <algorithm>
#include <bit>
#include <set>

namespace tessel {
namespace {

static_assert(std::endian::native == std::endian::little, "Strings are viewed in place");

constexpr std::size_t unit_size = sizeof(char16_t);

bool find_skin_entry(liba::ZipFile& archive) {
    for (auto name = archive.next_entry(); !name.empty(); name = archive.next_entry())
        if (os::is_same_path(os::get_extension(name), u"skin")) return true;
    return false;
}

/// The text of a fixed field, which must be filled up with at least one zero.
std::optional<std::u16string_view> padded_text(std::u16string_view field) {
    // AB followed by 30 zeros gives AB, and a field of zeros alone gives an empty text. A field
    // without a zero, or with anything else after the first one, is refused.
    const std::size_t length = field.find(u'\0');
    if (length == field.npos || field.find_first_not_of(u'\0', length) != field.npos)
        return std::nullopt;
    return field.substr(0, length);
}

} // namespace

SkinFile::SkinFile(std::u16string_view path) {
    if (read_block(path)) header_ = read_header();
}

bool SkinFile::read_block(std::u16string_view path) {
    const auto read_whole = [&](liba::ResourceReader& source, std::string_view complaint) {
        const int size = source.size();
        if (size > largest_skin) return false;
        size_ = size;
        // Rounded up for an odd size: 7 bytes need 4 units. string_at counts only whole units, 3
        // here, so it never looks at the half-filled one.
        block_.resize((size_ + 1) / unit_size);
        if (source.read({reinterpret_cast<std::uint8_t*>(block_.data()), size_}) == size)
            return true;
        os::log() << "Error: skin [" << path << complaint;
        return false;
    };

    // An archive with a skin entry that fails to read is not tried again as a plain file.
    if (liba::ZipFile archive(path); find_skin_entry(archive))
        return read_whole(archive, "] failed to load from archive\n");
    os::File file(path, os::File::mode_read);
    return read_whole(file, "] failed to load\n");
}

std::optional<SkinHeader> SkinFile::read_header() const {
    // The size test makes the fixed fields below lie inside the block: 8 bytes of magic, 64 of
    // version id, 20 of numbers, 32 times 12 of base sizes and 64 of devices make 540.
    if (size_ < SkinHeader::size || !block_.starts_with(SkinHeader::magic)) return std::nullopt;

    liba::ByteReader fields = reader_at(SkinHeader::magic.size() * unit_size);
    const auto take_text = [&] {
        const std::size_t first_unit = fields.position() / unit_size;
        fields.skip(SkinHeader::text_field_length * unit_size);
        return padded_text({&block_[first_unit], SkinHeader::text_field_length});
    };

    SkinHeader header;
    const auto version_id = take_text();
    header.forms_root = fields.u32();
    header.kinds_root = fields.u32();
    header.picture_count = fields.i32();
    header.font_count = fields.i32();
    header.string_table = fields.u32();
    for (Point& size : header.base_sizes) {
        // Braces evaluate from left to right, so x is read before y; the arguments of a plain
        // function call would not promise that order.
        size = {fields.i32(), fields.i32()};
        fields.skip(sizeof(std::int32_t));
    }
    const auto devices = take_text();
    if (!version_id || !devices) return std::nullopt;
    header.version_id = *version_id;
    header.devices = *devices;
    return header;
}

liba::ByteReader SkinFile::reader_at(std::size_t offset) const {
    return liba::ByteReader({reinterpret_cast<const std::uint8_t*>(block_.data()), size_}, offset);
}

std::optional<std::u16string_view> SkinFile::string_at(std::size_t offset) const {
    const std::u16string_view units(block_.data(), size_ / unit_size);
    const std::size_t first = offset / unit_size;
    // The cut leaves room for 1000 units and their zero, so a text of 1001 units counts as
    // unterminated. A start beyond the block finds nothing.
    const std::size_t end = units.substr(0, first + longest_skin_string + 1).find(u'\0', first);
    if (offset % unit_size != 0 || end == units.npos) return std::nullopt;
    return units.substr(first, end - first);
}

std::optional<SectionNode> SkinFile::section_at(SkinOffset offset) const {
    liba::ByteReader fields = reader_at(offset);
    // The 60 bytes take in the bounds of all six tables, 12 + 6 * 8, so find_record can read them
    // for any section made here.
    if (offset == 0 || fields.remaining() < SectionNode::size) return std::nullopt;
    const SkinOffset left = fields.u32();
    const SkinOffset right = fields.u32();
    const auto name = string_at(fields.u32());
    if (!name) return std::nullopt;
    return SectionNode{offset, left, right, *name};
}

std::optional<SectionNode> SkinFile::find_section(SkinOffset root, std::u16string_view name,
                                                  int& comparisons) const {
    auto node = section_at(root);
    // A path with more nodes than the file has room for is a loop.
    for (std::size_t room = size_ / SectionNode::size; node && room > 0; --room) {
        ++comparisons;
        const int order = name.compare(node->name);
        if (order == 0) return node;
        node = section_at(order < 0 ? node->left : node->right);
    }
    return std::nullopt;
}

std::vector<SectionNode> SkinFile::list_sections(SkinOffset root) const {
    std::vector<SectionNode> nodes;
    std::set<SkinOffset> seen;
    for (std::vector<SkinOffset> to_visit{root}; !to_visit.empty();) {
        const auto node = section_at(to_visit.back());
        to_visit.pop_back();
        // Empty links drop out here, since section_at refuses 0, and so does a node reached twice,
        // which ends loops.
        if (!node || !seen.insert(node->offset).second) continue;
        if (std::ssize(nodes) == most_skin_entries) return {};
        nodes.push_back(*node);
        to_visit.insert(to_visit.end(), {node->right, node->left});
    }
    return nodes;
}

std::optional<liba::ByteReader> SkinFile::find_record(const SectionNode& section, std::size_t table,
                                                      std::size_t record_size,
                                                      std::u16string_view key,
                                                      int& comparisons) const {
    liba::ByteReader bounds = reader_at(section.offset + SectionNode::tables_position +
                                        table * SectionNode::table_bounds_size);
    const SkinOffset begin = bounds.u32();
    const SkinOffset end = bounds.u32();
    // Tested before the subtraction below, which is unsigned and would wrap round.
    if (end < begin || end > size_) return std::nullopt;

    std::size_t low = 0;
    // A partial record at the end is dropped: 26 bytes of 8-byte records make 3.
    std::size_t high = (end - begin) / record_size;
    // Given a table sorted by name, a match can only lie from low up to but not including high.
    // With 5 records the middle is 2, then 4 for a greater key.
    while (low != high) {
        const std::size_t middle = low + (high - low) / 2;
        liba::ByteReader record = reader_at(begin + middle * record_size);
        // Sixteen bits reach only the first 65536 bytes, so property names must start there.
        const auto name = string_at(record.u16());
        if (!name) break;
        ++comparisons;
        const int order = key.compare(*name);
        if (order == 0) return record;
        if (order > 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

bool SkinFile::read(liba::ByteReader& record, StringNode& node) const {
    const auto value = string_at(record.u16());
    if (value) node.value = *value;
    return value.has_value();
}

bool SkinFile::read(liba::ByteReader& record, IntegerNode& node) {
    record.skip(sizeof(std::uint16_t));
    node.value = record.i32();
    return true;
}

bool SkinFile::read(liba::ByteReader& record, PointNode& node) {
    node.value = {record.i16(), record.i16()};
    return true;
}

bool SkinFile::read(liba::ByteReader& record, PictureNode& node) {
    PictureLayout& layout = node.layout;
    for (Point* corner :
         {&layout.outer_origin, &layout.inner_origin, &layout.inner_end, &layout.outer_end})
        *corner = {record.u16(), record.u16()};
    // One unsigned byte, so the index is never negative; PropertiesImpl::make relies on that and
    // tests only the upper end.
    node.index = record.u8();
    layout.stretch = record.u8() != 0;
    return true;
}

bool SkinFile::read(liba::ByteReader& record, ColorNode& node) {
    node.value = {record.u8(), record.u8(), record.u8(), record.u8()};
    return true;
}

bool SkinFile::read(liba::ByteReader& record, FontNode& node) {
    record.skip(sizeof(std::uint16_t));
    node.index = record.i32();
    return true;
}

SkinOffset SkinFile::control_tree(const SectionNode& form) const {
    // Only a form has these fields: the root of its control tree at byte 60, the count at 64 and
    // the list from 68.
    return reader_at(form.offset + SectionNode::size).u32();
}

int SkinFile::control_count(const SectionNode& form) const {
    liba::ByteReader list = reader_at(form.offset + SectionNode::size + sizeof(SkinOffset));
    const int claimed = list.i32();
    const auto room = static_cast<int>(list.remaining() / SectionNode::control_entry_size);
    // A claim of 50 with 40 bytes left becomes 10, and a negative claim becomes 0.
    return std::clamp(claimed, 0, std::min(room, most_skin_entries));
}

std::pair<std::u16string_view, std::u16string_view> SkinFile::control_entry(const SectionNode& form,
                                                                            int index) const {
    if (index < 0 || index >= control_count(form)) return {};
    liba::ByteReader entry = reader_at(form.offset + SectionNode::control_list_position +
                                       index * SectionNode::control_entry_size);
    const auto name = string_at(entry.u16());
    const auto kind = string_at(entry.u16());
    if (!name || !kind) return {};
    return {*name, *kind};
}

std::vector<std::u16string_view> SkinFile::take_strings(SkinOffset& position, int count) const {
    std::vector<std::u16string_view> strings;
    while (std::ssize(strings) < std::min(count, most_skin_entries)) {
        const auto text = string_at(position);
        if (!text) break;
        strings.push_back(*text);
        // A text of 3 units at 100 moves the position to 108, counting its zero. An unreadable
        // string leaves it where it was.
        position += (text->size() + 1) * unit_size;
    }
    return strings;
}

} // namespace tessel
