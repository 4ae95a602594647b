/*
 * Keeps the declared images and turns each into picture files and a layout when it is first asked
 * for. A declaration only checks the element and remembers it with its variables; the drawing is
 * read, expanded and rendered on first use. The result is kept by name, so later uses neither
 * render again nor add files.
 */
#include "tools/skin_compiler/images.h"

#include "tools/skin_compiler/drawing.h"

namespace skin_compiler {
namespace {

using tessel::Point;

/// Picture files are found without regard to case, and "_" starts the suffix of a variant.
bool is_image_name(const std::string& name) {
    return !name.empty() && std::islower(static_cast<unsigned char>(name.front())) &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == name.npos;
}

/// One number stands for all four sides, and two for the horizontal and the vertical ones.
tessel::PictureLayout cut_into_parts(Point size, const std::string& border, const Place& place) {
    const auto widths = parse_numbers(border, {0, UINT16_MAX}, place);
    // Three numbers fail because 4 % 3 is 1, and the test for none comes first to avoid dividing
    // by zero.
    if (widths.empty() || 4 % widths.size() != 0)
        place.fail("a border is one, two or four numbers");
    // The sides go left, top, right, bottom: with "4 6", indexes 0 and 2 give 4, and 1 and 3 give
    // 6.
    const auto side = [&](std::size_t index) { return widths[index % widths.size()]; };

    const Point inner_origin{side(0), side(1)};
    const Point inner_end = size - Point{side(2), side(3)};
    // On a drawing of 10 by 10, a border of 5 leaves an empty middle and passes, while 6 puts the
    // origin at 6, beyond the end at 4.
    if (max_point(inner_origin, inner_end) != inner_end)
        place.fail("the border is out of range: it is wider than the drawing");
    return {.inner_origin = inner_origin, .inner_end = inner_end, .outer_end = size};
}

} // namespace

void Images::declare(const Element& image, const Variables& variables) {
    image.allow_only({"name", "file", "border", "fill"});
    const std::string& name = image.get("name");
    if (!is_image_name(name))
        image.place.fail("an image's name is a small letter, then small letters, digits and \"-\"");
    if (!declared_.insert({name, {&image, variables}}).second)
        image.place.fail("duplicate name " + in_quotes(name));
}

ImageUse Images::use(const std::string& name, const Place& place) {
    if (const auto found = rendered_.find(name); found != rendered_.end()) return found->second;
    if (name.starts_with('#')) return rendered_[name] = render_colour(name, place);
    const auto found = declared_.find(name);
    if (found == declared_.end()) place.fail("missing picture " + in_quotes(name));
    return rendered_[name] = render(name, found->second);
}

// The declaration comes by value, so that what the image defines stays out of the stored one.
ImageUse Images::render(const std::string& name, Declaration declaration) {
    const Element& image = *declaration.element;
    const Place& place = image.place;
    Variables& variables = declaration.variables;

    std::string svg;
    if (const std::string* file = image.find("file")) svg = read_file(image.resolve(*file), place);
    for (const Element& child : image.children) {
        if (child.type == "svg")
            svg = child.markup;
        else if (child.type == "define")
            for (const auto& [variable, value] : child.attributes)
                variables.define(variable, value, child.place);
        else
            child.place.fail("unknown type <" + child.type + '>');
    }
    // Expanded only after all children are read, so a define counts even when it follows the
    // drawing.
    const Point size = render_drawing(variables.expand(svg, place), name, place, files_);

    auto layout = cut_into_parts(size, variables.expand(image.get("border", "0"), place), place);
    const std::string fill = image.get("fill", "stretch");
    if (fill != "stretch" && fill != "tile") place.fail(R"(the fill is "stretch" or "tile")");
    layout.stretch = fill == "stretch";
    return {parse_text(name, place), layout};
}

ImageUse Images::render_colour(const std::string& colour, const Place& place) {
    parse_color(colour, place);
    const std::string rgb = colour.substr(0, 7);
    // The "_" keeps clear of declared names, which start with a small letter: #336699 becomes
    // _336699.
    const std::string name = '_' + rgb.substr(1);
    // The rectangle reaches past the drawing on every side, so no edge is smoothed into
    // transparency.
    const std::string svg =
        "<svg width='1' height='1'><rect x='-1' y='-1' width='3' height='3' fill='" + rgb +
        "'/></svg>";
    const Point size = render_drawing(svg, name, place, files_);
    return {parse_text(name, place), {.inner_end = size, .outer_end = size, .stretch = true}};
}

} // namespace skin_compiler
