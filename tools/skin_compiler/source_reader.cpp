/*
 * Walks the children of the root once, in the order of the source, and fills a Skin. Kinds and
 * forms are filled as soon as they are met, while styles are only remembered and get replayed into
 * the elements that name them. Variables, images and styles must therefore stand before the kind
 * or form that uses them. Target tells the shared methods which section they fill, and property
 * values are expanded, parsed and put into the table for their type.
 */
#include "tools/skin_compiler/source_reader.h"

#include "gui/controls/auto_control.h"
#include "tools/skin_compiler/images.h"
#include "tools/skin_compiler/values.h"

#include <algorithm>
#include <set>

namespace skin_compiler {
namespace {

using tessel::SkinHeader;

std::u16string header_text(const Element& root, const std::string& attribute) {
    std::u16string text = parse_text(root.get(attribute, ""), root.place);
    // At least one unit of the field stays free, so the filled field ends in a zero. A missing
    // attribute gives an empty text.
    if (text.size() >= SkinHeader::text_field_length)
        root.place.fail(in_quotes(attribute) + " is out of range: it holds 31 characters");
    return text;
}

/// Catches what one element says twice. Saying again what a style has said is an override.
class Mentions {
public:
    void add(const Element& element, const std::string& name) {
        // The type is part of the key: an int and a point may both be called "size", but two ints
        // in one element may not.
        if (!seen_.emplace(element.type, name).second)
            element.place.fail("duplicate name " + in_quotes(name));
    }

private:
    std::set<std::pair<std::string, std::string>> seen_;
};

class SourceReader {
public:
    Skin read(const Element& root) {
        root.allow_only({"version", "devices"});
        skin_.version_id = header_text(root, "version");
        skin_.devices = header_text(root, "devices");
        for (const Element& element : root.children)
            read_top_level(element);
        // Taken after the last element, since images are rendered while the properties are read.
        skin_.picture_files = images_.take_files();
        return std::move(skin_);
    }

private:
    /// What is being filled. Only a form can take controls.
    struct Target {
        Section& section;
        Form* form;
        // Held by value, so what a kind, form or control defines ends with it.
        Variables variables;
    };

    void read_top_level(const Element& element) {
        if (element.type == "define") return define(element, globals_);
        if (element.type == "screen") return add_screen(element);
        if (element.type == "image") return images_.declare(element, globals_);
        if (element.type != "style" && element.type != "kind" && element.type != "form")
            element.place.fail("unknown type <" + element.type + '>');

        element.allow_only({"name", "style"});
        const std::string& name = element.get("name");
        top_level_.add(element, name);
        if (element.type == "style") {
            // Styles can only build on earlier ones, which rules out loops.
            for (const std::string& base : split_words(element.get("style", "")))
                find_style(base, element.place);
            // Only the pointer is kept. The contents are read at each use, with the variables of
            // the element that uses the style.
            styles_[name] = &element;
        } else if (element.type == "kind") {
            Target target{skin_.kinds[parse_text(name, element.place)], nullptr, globals_};
            apply(element, target);
        } else {
            Form& form = skin_.forms[parse_text(name, element.place)];
            Target target{form, &form, globals_};
            apply(element, target);
        }
    }

    void add_screen(const Element& element) {
        element.allow_only({"size"});
        if (skin_.screens.size() == SkinHeader::base_size_count)
            element.place.fail("a skin has 32 screens at most");
        skin_.screens.push_back(parse_point(element.get("size"), element.place));
    }

    static void define(const Element& element, Variables& variables) {
        for (const auto& [name, value] : element.attributes)
            variables.define(name, value, element.place);
    }

    const Element& find_style(const std::string& name, const Place& place) const {
        const auto found = styles_.find(name);
        if (found == styles_.end()) place.fail("unknown style " + in_quotes(name));
        return *found->second;
    }

    /// First the element's styles, then what it says itself.
    void apply(const Element& element, Target& target) {
        // Styles are applied in the order written, and a later value replaces an earlier one: with
        // "a b", b wins over a, and the element over both. Defines in a style stay in the target,
        // so they reach the following styles and the element too.
        for (const std::string& name : split_words(element.get("style", "")))
            apply(find_style(name, element.place), target);

        Mentions mentions;
        for (const Element& child : element.children) {
            if (child.type == "define") {
                // Takes effect from here on; properties above it have already been expanded.
                define(child, target.variables);
            } else if (child.type == "control") {
                // Controls are told apart by name alone, as their attributes are the same words
                // each time.
                mentions.add(child, child.get("name"));
                apply_control(child, target);
            } else {
                for (const auto& attribute : child.attributes)
                    mentions.add(child, attribute.name);
                apply_properties(child, target);
            }
        }
    }

    void apply_control(const Element& element, const Target& parent) {
        const Place& place = element.place;
        element.allow_only({"name", "kind", "style"});
        if (!parent.form) place.fail("only a form can have a <control>");

        const std::u16string name = parse_text(element.get("name"), place);
        if (const std::string* kind = element.find("kind")) {
            if (!tessel::is_auto_kind(parse_text(*kind, place)))
                place.fail("unknown kind " + in_quotes(*kind));
            auto& declared = parent.form->declared;
            // One declaration is kept for each name; a repeated one moves to the end of the list.
            std::erase_if(declared, [&](const DeclaredControl& each) { return each.name == name; });
            declared.push_back({name, parse_text(*kind, place), place});
        }
        // A control that a style has already filled keeps its section here, and new values go on
        // top.
        Target target{parent.form->controls[name], nullptr, parent.variables};
        apply(element, target);
    }

    void apply_properties(const Element& element, const Target& target) {
        const Place& place = element.place;
        // The parser's result type picks the table, so a parser that gives an int fills the table
        // of int. The attribute's name is used as it stands; only its value is expanded.
        const auto set_each = [&](auto parse) {
            for (const auto& [name, text] : element.attributes) {
                auto value = parse(target.variables.expand(text, place), place);
                target.section.table<decltype(value)>().insert_or_assign(
                    parse_text(name, place), Property<decltype(value)>{value, place});
            }
        };

        if (!element.children.empty()) place.fail('<' + element.type + "> takes no elements");
        if (element.type == "int") return set_each(parse_integer);
        if (element.type == "point") return set_each(parse_point);
        if (element.type == "string") return set_each(parse_text);
        if (element.type == "color") return set_each(parse_color);
        if (element.type == "picture")
            return set_each([&](auto name, auto at) { return images_.use(name, at); });
        if (element.type == "font")
            return set_each([](auto text, auto at) { return FontUse{parse_font(text, at)}; });
        place.fail("unknown type <" + element.type + '>');
    }

    Skin skin_;
    Variables globals_;
    Images images_;
    // These point into the tree given to read, which must stay alive until it returns. The
    // declarations in images_ do the same.
    std::map<std::string, const Element*> styles_;
    Mentions top_level_;
};

} // namespace

Skin read_skin(const Element& root) {
    return SourceReader().read(root);
}

} // namespace skin_compiler
