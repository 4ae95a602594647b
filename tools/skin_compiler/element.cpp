/*
 * Parses a source with pugixml and copies it into a tree of Elements that no longer needs the XML
 * document. Each element keeps its file and line, so later stages can report mistakes without the
 * parser. An included file is read by a Parser of its own, and its children take the place of the
 * include in the parent.
 */
#include "tools/skin_compiler/element.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace skin_compiler {
namespace {

constexpr int deepest_nesting = 32;

class Parser {
public:
    Parser(const std::string& text, std::string file) : text_(text), file_(std::move(file)) {}

    Element parse(int depth) const {
        pugi::xml_document document;
        const auto result = document.load_buffer(text_.data(), text_.size());
        if (!result) place_at(result.offset).fail(result.description());
        Element root = convert(document.document_element(), depth);
        if (root.type != "skin") root.place.fail("the root element must be <skin>");
        return root;
    }

private:
    Place place_at(std::size_t offset) const {
        const auto before = std::string_view(text_).substr(0, offset);
        return {file_, 1 + static_cast<int>(std::ranges::count(before, '\n'))};
    }

    Element convert(pugi::xml_node node, int depth) const {
        Element element{.type = node.name(), .place = place_at(node.offset_debug())};
        if (node.type() != pugi::node_element) element.place.fail("text does not belong here");
        // The depth runs on through included files, so a file that includes itself ends here and
        // not in endless recursion.
        if (depth > deepest_nesting) element.place.fail("elements or includes nest too deeply");

        // Returns before the child nodes are visited, so text inside a drawing is allowed and its
        // nesting is not counted.
        if (element.type == "svg") {
            std::ostringstream markup;
            node.print(markup);
            element.markup = markup.str();
            return element;
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts repeated attributes, so they are caught here.
            if (element.find(attribute.name()))
                element.place.fail("duplicate name " + in_quotes(attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node)
            add(convert(child, depth + 1), element, depth + 1);
        return element;
    }

    static void add(Element child, Element& parent, int depth) {
        if (child.type != "include") {
            parent.children.push_back(std::move(child));
            return;
        }
        child.allow_only({"file"});
        const auto path = child.resolve(child.get("file"));
        // Only the children of the included root are kept. An include directly under the outermost
        // root has depth 1; the included root takes that depth too, and its children get 2.
        Element included = Parser(read_file(path, child.place), path).parse(depth);
        std::ranges::move(included.children, std::back_inserter(parent.children));
    }

    const std::string& text_;
    std::string file_;
};

} // namespace

Element Element::parse(const std::string& text, const std::filesystem::path& path) {
    return Parser(text, path).parse(0);
}

const std::string* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::get(const std::string& name) const {
    if (const std::string* value = find(name)) return *value;
    place.fail('<' + type + "> needs the attribute " + in_quotes(name));
}

std::string Element::get(std::string_view name, const std::string& fallback) const {
    const std::string* value = find(name);
    return value ? *value : fallback;
}

void Element::allow_only(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes)
        if (std::ranges::find(names, attribute.name) == names.end())
            place.fail('<' + type + "> has no attribute " + in_quotes(attribute.name));
}

std::filesystem::path Element::resolve(const std::string& path) const {
    // An absolute path replaces the folder. Within skins/main.xml, ../shared/a.xml becomes
    // shared/a.xml.
    return (std::filesystem::path(place.file).parent_path() / path).lexically_normal();
}

std::string read_file(const std::filesystem::path& path, const Place& wanted_at) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the failbit, so an empty file fails
    // just like a missing one.
    if (!(text << std::ifstream(path, std::ios::binary).rdbuf()))
        wanted_at.fail("cannot read " + in_quotes(path.native()));
    return std::move(text).str();
}

} // namespace skin_compiler
