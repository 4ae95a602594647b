/*
 * Forwards to the platform's XmlNode, which does the work. Loading and saving expand a path macro
 * first; parsing drops a leading declaration.
 */
#include "base/os/xml.h"

#include "base/os/path.h"

namespace os {

XmlNode xml_create_document() {
    return XmlNode::create_document();
}

XmlNode xml_load(std::u16string_view path) {
    return XmlNode::load(expand_macros(path));
}

XmlNode xml_parse(std::u16string_view text) {
    // The text is decoded already, so the encoding that a declaration names no longer applies.
    constexpr std::u16string_view declaration_end = u"?>";
    // `<?xml version="1.0"?><a/>` leaves `<a/>`. The text must begin with `<?`, so a declaration
    // after a blank stays; without a closing `?>` nothing is cut.
    if (const auto end = text.find(declaration_end); text.starts_with(u"<?") && end != text.npos)
        text.remove_prefix(end + declaration_end.size());
    return XmlNode::parse(text);
}

bool xml_save(const XmlNode& document, std::u16string_view path) {
    return document.save(expand_macros(path));
}

XmlNode xml_find_child(const XmlNode& node, std::u16string_view name) {
    return node.find_child(name);
}

XmlNode xml_append_child(const XmlNode& node, std::u16string_view name) {
    return node.append_child(name);
}

bool xml_set_attribute(const XmlNode& node, std::u16string_view name, std::u16string_view value) {
    return node.set_attribute(name, value);
}

bool xml_get_attribute(const XmlNode& node, std::u16string_view name, std::u16string& value) {
    auto found = node.get_attribute(name);
    // Moving the text out leaves the optional engaged, so has_value() below still tells whether
    // the attribute was there.
    if (found) value = std::move(*found);
    return found.has_value();
}

} // namespace os
