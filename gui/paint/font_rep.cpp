#include "gui/paint/font_rep.h"

#include "base/liba/conversions.h"
#include "base/os/log.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/text.h"

namespace tessel {
namespace {

using namespace platform;

struct Description {
    int height = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    std::u16string_view face;
};

std::optional<Description> parse_description(std::u16string_view text) {
    Description result;
    for (int* number : {&result.height, &result.bold, &result.italic, &result.underline}) {
        const auto rest = liba::parse_int(text, *number);
        if (!rest) return std::nullopt;
        text = *rest;
    }
    result.face = liba::skip_whitespace(text);
    return result;
}

/// The screen's own resolution plays no part: the skin's scale already answers for it.
int to_character_height(std::int64_t points) {
    constexpr int dots_per_inch = 96;
    constexpr int points_per_inch = 72;
    return saturate(-points * dots_per_inch / points_per_inch);
}

} // namespace

FontRep::FontRep(const FontKey& key) {
    const auto description = parse_description(key.description);
    if (!description) return;
    os::log() << u"Creating font: {" << key.description << u"}\n"
              << u"height=" << description->height << u" name.scale=" << key.scale << u"}\n";

    const LOGFONTW record{
        .lfHeight = to_character_height(saturate(std::int64_t{description->height} * key.scale)),
        .lfWeight = description->bold != 0 ? FW_BOLD : FW_NORMAL,
        .lfItalic = static_cast<std::uint8_t>(description->italic) != 0,
        .lfUnderline = static_cast<std::uint8_t>(description->underline) != 0,
        .lfFaceName = std::u16string(description->face.substr(0, LF_FACESIZE - 1)),
    };
    const ScreenDC screen{GetDC()};
    os::log() << u"dpiy=" << GetDeviceCaps(screen.get(), LOGPIXELSY) << u" log_font.lfHeight="
              << record.lfHeight << u"}\n";

    font_ = OwnedFont{CreateFontIndirectW(record)};
    if (!font_) os::log() << "ERROR: FontRep::FontRep() Failed to create font\n";
}

} // namespace tessel
