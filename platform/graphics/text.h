#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

/// One more than the longest face name.
constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
    /// In pixels: the character (em) height when negative, the line height when positive, and
    /// the system font's for 0.
    int lfHeight = 0;
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    /// A face that is not installed gets a substitute, and so does a character that it lacks.
    std::u16string lfFaceName;
};

/// None for a height beyond 512 pixels. Cheap: no file is touched before the font's first use.
HFONT CreateFontIndirectW(const LOGFONTW& description);

/// What was asked for when the font was made.
std::optional<LOGFONTW> GetObjectW(HFONT font);

/// Gives the colour that it replaces, which at first is black.
COLORREF SetTextColor(HDC dc, COLORREF color);

constexpr unsigned DT_LEFT = 0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_TOP = 0;
constexpr unsigned DT_VCENTER = 0x4;     ///< With DT_SINGLELINE only.
constexpr unsigned DT_BOTTOM = 0x8;      ///< With DT_SINGLELINE only.
constexpr unsigned DT_WORDBREAK = 0x10;  ///< Wraps at spaces, or inside a word that is too long.
constexpr unsigned DT_SINGLELINE = 0x20; ///< Line ends count as spaces, and nothing wraps.
constexpr unsigned DT_CALCRECT = 0x400;  ///< Draws nothing, and fits `rect` around the text.
constexpr unsigned DT_END_ELLIPSIS = 0x8000; ///< Shortens each line that is too wide.

/// Draws inside `rect` with the selected font, or the system font, over whatever is there.
/// '&' is a character like any other. Gives the height of the text, which for an empty one is
/// that of a line; 0 on failure.
int DrawTextW(HDC dc, std::u16string_view text, RECT& rect, unsigned format);

} // namespace platform
