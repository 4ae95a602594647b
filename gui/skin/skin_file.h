#pragma once

#include "base/liba/byte_reader.h"
#include "base/liba/nocopy.h"
#include "gui/skin/skin_format.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel {

/// A compiled skin, read whole and searched in place. It trusts nothing in the file: what lies
/// outside it or beyond the format's limits, or can be reached only by going round in a loop, is
/// absent. The texts it hands out are views of its bytes.
class SkinFile : liba::Nocopy {
public:
    SkinFile() = default;
    /// Reads the first ".skin" entry of a stored-only zip archive, or else the file itself.
    explicit SkinFile(std::u16string_view path);

    /// None when the file is not a skin.
    const std::optional<SkinHeader>& header() const { return header_; }

    /// Both searches add their name comparisons to `comparisons`.
    std::optional<SectionNode> find_section(SkinOffset root, std::u16string_view name,
                                            int& comparisons) const;

    template <typename Node>
    std::optional<Node> find(const SectionNode& section, std::u16string_view key,
                             int& comparisons) const {
        auto record = find_record(section, Node::table, Node::size, key, comparisons);
        Node node{};
        return record && read(*record, node) ? std::optional(node) : std::nullopt;
    }

    /// Every node of a tree: each one, then its left subtree, then its right. None when there are
    /// too many.
    std::vector<SectionNode> list_sections(SkinOffset root) const;

    SkinOffset control_tree(const SectionNode& form) const;
    int control_count(const SectionNode& form) const;
    /// The name and the kind of a control that the form declares.
    std::pair<std::u16string_view, std::u16string_view> control_entry(const SectionNode& form,
                                                                      int index) const;

    /// Takes up to `count` consecutive strings from `position` on, moving it past them.
    std::vector<std::u16string_view> take_strings(SkinOffset& position, int count) const;

private:
    bool read_block(std::u16string_view path);
    std::optional<SkinHeader> read_header() const;

    liba::ByteReader reader_at(std::size_t offset) const;
    std::optional<std::u16string_view> string_at(std::size_t offset) const;
    std::optional<SectionNode> section_at(SkinOffset offset) const;
    /// A reader that stands behind the record's name.
    std::optional<liba::ByteReader> find_record(const SectionNode& section, std::size_t table,
                                                std::size_t record_size, std::u16string_view key,
                                                int& comparisons) const;

    bool read(liba::ByteReader& record, StringNode& node) const;
    static bool read(liba::ByteReader& record, IntegerNode& node);
    static bool read(liba::ByteReader& record, PointNode& node);
    static bool read(liba::ByteReader& record, PictureNode& node);
    static bool read(liba::ByteReader& record, ColorNode& node);
    static bool read(liba::ByteReader& record, FontNode& node);

    /// Kept as code units, so that a string in it can be viewed where it lies.
    std::u16string block_;
    std::size_t size_ = 0; ///< In bytes.
    std::optional<SkinHeader> header_;
};

} // namespace tessel
