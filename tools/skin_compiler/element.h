#pragma once

#include "tools/skin_compiler/mistake.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace skin_compiler {

/// An element of a source, which knows where it stands.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element of a source, with each <include> replaced by what that file holds.
    static Element parse(const std::string& text, const std::filesystem::path& path);

    /// Null when there is no such attribute.
    const std::string* find(std::string_view name) const;
    /// Fails when there is none.
    const std::string& get(const std::string& name) const;
    std::string get(std::string_view name, const std::string& fallback) const;
    /// Fails when there is any other attribute.
    void allow_only(std::initializer_list<std::string_view> names) const;

    /// A path written in this element, which counts from its own file's folder.
    std::filesystem::path resolve(const std::string& path) const;

    std::string type;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string markup; ///< The whole of an <svg> element, which is not taken apart.
    Place place;
};

/// Fails, at the place that asked for it, when the file cannot be read.
std::string read_file(const std::filesystem::path& path, const Place& wanted_at);

} // namespace skin_compiler
