#pragma once

#include "base/liba/conversions.h"
#include "platform/storage/xml_dom.h"

#include <string>
#include <string_view>

// Every function takes an empty node and then fails, giving false or an empty node, so that a
// chain of lookups in a missing or broken document needs no test along the way.
namespace os {

using platform::XmlNode;

XmlNode xml_create_document();
/// The path may start with a path macro.
XmlNode xml_load(std::u16string_view path);
XmlNode xml_parse(std::u16string_view text);
/// On failure the file stays as it was.
[[nodiscard]] bool xml_save(const XmlNode& document, std::u16string_view path);

/// The first child of exactly that name.
XmlNode xml_find_child(const XmlNode& node, std::u16string_view name);
XmlNode xml_append_child(const XmlNode& node, std::u16string_view name);

bool xml_set_attribute(const XmlNode& node, std::u16string_view name, std::u16string_view value);
/// Leaves `value` alone on failure.
bool xml_get_attribute(const XmlNode& node, std::u16string_view name, std::u16string& value);

template <typename Value>
bool xml_read_attribute(const XmlNode& node, std::u16string_view name, Value& value) {
    std::u16string text;
    return xml_get_attribute(node, name, text) && liba::convert(text, value);
}

template <typename Value>
bool xml_write_attribute(const XmlNode& node, std::u16string_view name, const Value& value) {
    std::u16string text;
    return liba::convert(value, text) && xml_set_attribute(node, name, text);
}

} // namespace os
