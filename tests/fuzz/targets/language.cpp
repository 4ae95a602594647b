// Any bytes as a language file, whose texts are then wrapped, shortened and drawn.

#include "base/liba/string_translator.h"
#include "gui/controls/line_breaking.h"
#include "gui/paint/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/surface.h"
#include "tests/fuzz/target.h"
#include "tests/support/test_storage.h"

namespace fuzz {
namespace {

using namespace tessel;

// Nothing is asserted here: the run passes if loading, wrapping and drawing get to their end.
void run(std::string_view input) {
    const test::TestStorage storage;
    storage.write(u"\\a.lng", input);
    const liba::StringTranslator translator(u"\\a.lng");

    constexpr Point area{60, 14};
    platform::Surface surface({area.x, area.y});
    const platform::OwnedDC dc(create_surface_dc(surface));
    Canvas canvas(dc.get(), {}, area);
    // Kept, so that its glyphs are too.
    static Font font;
    // Sets the description for the first input; later ones find a font that no longer equals a
    // fresh one.
    if (font == Font()) font.set_description(u"8 0 0 0 Tahoma");

    // Passed as the fallback text. As a named string it outlives the loops, so a result that
    // refers to it stays valid.
    const std::u16string missing;
    for (const std::u16string_view key : {u"Hint", u"Menu", u"Select", u"My_device"})
        for (const auto line : break_into_lines(translator.translate(key, missing), font, area.x))
            font.draw_ellipsis(canvas, {}, line, {}, area, HAlignment::center, VAlignment::center);
}

// The first seed is narrow text with one byte above ASCII, the second UTF-16 with a byte order
// mark. A char16_t takes two bytes, hence 2 * size(); U+1F514 is a surrogate pair and takes four.
std::vector<std::string> make_seeds() {
    const std::u16string wide = u"\uFEFFHint Звонок \U0001F514\\n二\r\nMenu &Меню\nMy_device= \t\n";
    return {
        "// A comment\nHint Some words to wrap\\nand more\nMenu Men\xFC\nSelect= "
        "Go\nMenu_Exit\nBye\n",
        std::string(reinterpret_cast<const char*>(wide.data()), 2 * wide.size()),
    };
}

const bool added = add_target({"language", run, make_seeds});

} // namespace
} // namespace fuzz
