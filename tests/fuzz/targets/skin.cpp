// Any bytes as a skin, plain or zipped: every property of every section is looked up and painted.

#include "app/skins.h"
#include "gui/paint/canvas.h"
#include "gui/skin/properties_impl.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/surface.h"
#include "tests/fuzz/small_program.h"
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

using namespace tessel;

constexpr Point area{40, 30};

// Looks each key up as every type of node, so keys also meet types that do not suit them. The
// fallbacks for size, text and colour let painting go on where the section lacks them. The lookups
// require the comparisons counter, but nothing here reads it.
void use_section(PropertiesImpl& skin, const SectionNode& section, Canvas& canvas) {
    const SkinFile& file = skin.file();
    int comparisons = 0;
    for (const std::u16string_view key :
         {u"Background", u"Normal", u"Size", u"TabOrder", u"Text"}) {
        file.find<IntegerNode>(section, key, comparisons);
        const auto size =
            file.find<PointNode>(section, u"Size", comparisons).value_or(PointNode{area});
        const auto text =
            file.find<StringNode>(section, key, comparisons).value_or(StringNode{key});
        const auto color = file.find<ColorNode>(section, key, comparisons).value_or(ColorNode{});

        const auto picture_node = file.find<PictureNode>(section, key, comparisons);
        // The optional is empty both when the section has no such node and when make() yields no
        // picture.
        if (const auto picture = picture_node ? skin.make(*picture_node) : std::nullopt) {
            // An x of -1 starts the picture left of the canvas, so that clipping has work to do.
            picture->paint(canvas, {-1, 2}, size.value);
            picture->is_transparent({9, 9}, {-1, 2}, size.value);
        }
        const auto font_node = file.find<FontNode>(section, key, comparisons);
        if (const auto font = font_node ? skin.make(*font_node) : std::nullopt)
            font->draw_ellipsis(canvas, color.value, text.value, {}, size.value, HAlignment::center,
                                VAlignment::center);
    }
}

// The small skin goes in first for its pictures; the input then replaces the skin file alone.
void run(std::string_view input) {
    const test::TestStorage storage;
    install_small_skin(storage);
    storage.write(app::default_skin, input);

    // An odd length, say 1001 bytes, gets the screen of 352 by 440, twice the 176 by 220 that the
    // small skin lists, so a mutation can change the screen.
    PropertiesImpl skin(app::default_skin, input.size() % 2 ? Point{352, 440} : Point{176, 220});
    // The header is dereferenced below for the root of the kinds.
    if (!skin.header()) return;
    platform::Surface surface({area.x, area.y});
    const platform::OwnedDC dc(create_surface_dc(surface));
    Canvas canvas(dc.get(), {}, area);

    const SkinFile& file = skin.file();
    int comparisons = 0;
    // Finds each listed section again by its own name, so that both the listing and the search go
    // through the tree.
    const auto use_tree = [&](SkinOffset root) {
        for (const SectionNode& section : file.list_sections(root)) {
            file.find_section(root, section.name, comparisons);
            use_section(skin, section, canvas);
        }
    };
    use_tree(skin.header()->kinds_root);
    for (const std::u16string_view name : {u"FormMain", u"FormReport", u"Steps"}) {
        const auto form = skin.choose_variant(name);
        // A mutated skin may have lost any of these forms.
        if (!form) continue;
        use_section(skin, *form, canvas);
        use_tree(file.control_tree(*form));
        for (int index = 0; index < file.control_count(*form); ++index)
            file.control_entry(*form, index);
    }
}

const bool added = add_target({"skin", run, small_skins});

} // namespace
} // namespace fuzz
