#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace platform {

/// A document, an element of one, or nothing. A document lives while any of its nodes is held.
/// On an empty node every operation fails, and every failure is an empty node, false or nothing.
class XmlNode {
public:
    XmlNode() = default;

    static XmlNode create_document();
    static XmlNode load(std::u16string_view path);
    static XmlNode parse(std::u16string_view text);

    bool is_valid() const { return node_ != nullptr; }

    /// For a document with a root element. On failure the file stays as it was.
    [[nodiscard]] bool save(std::u16string_view path) const;

    XmlNode find_child(std::u16string_view name) const;
    /// Fails for a name that XML does not allow, and for a document's second root.
    XmlNode append_child(std::u16string_view name) const;

    std::optional<std::u16string> get_attribute(std::u16string_view name) const;
    bool set_attribute(std::u16string_view name, std::u16string_view value) const;

private:
    XmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
        : document_(std::move(document)), node_(node) {}

    static XmlNode from_bytes(std::string_view bytes);

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

} // namespace platform
