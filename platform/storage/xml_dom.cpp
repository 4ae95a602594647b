/*
 * Wraps pugixml in small node handles that take UTF-16 text and store UTF-8. Each handle shares
 * ownership of its document, because the raw node pointer beside it is valid only while that
 * document lives. Copies of a handle refer to the same node, which is why even const methods can
 * change the tree. Loading and saving go through read_small_file and replace_file.
 */
#include "platform/storage/xml_dom.h"

#include "platform/storage/open_file.h"
#include "platform/text/unicode.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {
namespace {

// Judges single UTF-16 units. Both halves of a surrogate pair lie above 0xC0, so characters beyond
// U+FFFF pass as well.
bool can_start_name(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' ||
           c >= 0xC0;
}

bool can_continue_name(char16_t c) {
    return can_start_name(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

/// pugixml would write any name, and then fail to read its own file.
bool is_name(std::u16string_view name) {
    return !name.empty() && can_start_name(name.front()) &&
           std::ranges::all_of(name, can_continue_name);
}

// pugixml hands over its output in pieces, which are collected here so that the file can be
// replaced in one go.
struct StringWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
    }

    std::string bytes;
};

} // namespace

XmlNode XmlNode::create_document() {
    auto document = std::make_shared<pugi::xml_document>();
    return {document, document->internal_object()};
}

XmlNode XmlNode::from_bytes(std::string_view bytes) {
    auto document = std::make_shared<pugi::xml_document>();
    // Read as a fragment, text and further elements beside the root are kept, and so can be seen.
    if (!document->load_buffer(bytes.data(), bytes.size(),
                               pugi::parse_default | pugi::parse_fragment))
        return {};
    // Exactly one element may stand at the top: "<a/><b/>" fails for its second element and
    // "x<a/>" for its leading text. Empty input has no first child and fails too. Comments and the
    // XML declaration are no obstacle, since parse_default drops them, which also means that a
    // later save does not write them back.
    const pugi::xml_node root = document->first_child();
    if (root.type() != pugi::node_element || root.next_sibling()) return {};
    return {document, document->internal_object()};
}

XmlNode XmlNode::load(std::u16string_view path) {
    const auto bytes = read_small_file(path);
    return bytes ? from_bytes(*bytes) : XmlNode();
}

XmlNode XmlNode::parse(std::u16string_view text) {
    return from_bytes(to_utf8(text));
}

bool XmlNode::save(std::u16string_view path) const {
    const pugi::xml_node node(node_);
    // An empty handle has the null type and returns here, before its null document_ could be used.
    if (node.type() != pugi::node_document || !node.first_child()) return false;
    StringWriter writer;
    document_->save(writer, "  ", pugi::format_indent | pugi::format_no_declaration,
                    pugi::encoding_utf8);
    return replace_file(path, writer.bytes);
}

XmlNode XmlNode::find_child(std::u16string_view name) const {
    // Takes the first child of that name. Without one, pugixml gives a null node, which makes the
    // result invalid.
    return {document_, pugi::xml_node(node_).child(to_utf8(name).c_str()).internal_object()};
}

XmlNode XmlNode::append_child(std::u16string_view name) const {
    pugi::xml_node node(node_);
    // A document takes a single root, the same rule that from_bytes applies, so that a saved
    // document can be loaded again.
    if (!is_name(name) || (node.type() == pugi::node_document && node.first_child())) return {};
    return {document_, node.append_child(to_utf8(name).c_str()).internal_object()};
}

std::optional<std::u16string> XmlNode::get_attribute(std::u16string_view name) const {
    const pugi::xml_attribute attribute = pugi::xml_node(node_).attribute(to_utf8(name).c_str());
    // pugixml gives an empty string for a missing attribute as well, so the attribute itself is
    // tested to tell the two apart.
    return attribute ? from_utf8(attribute.value()) : std::nullopt;
}

bool XmlNode::set_attribute(std::u16string_view name, std::u16string_view value) const {
    pugi::xml_node node(node_);
    if (node.type() != pugi::node_element || !is_name(name)) return false;
    const std::string key = to_utf8(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    // An existing attribute is reused, as appending would add a second one of the same name.
    if (!attribute) attribute = node.append_attribute(key.c_str());
    return attribute.set_value(to_utf8(value).c_str());
}

} // namespace platform
