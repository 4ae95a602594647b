#pragma once

#include "platform/shell/internal/menu.h"
#include "platform/shell/internal/shell_view.h"
#include "platform/shell/internal/theme.h"

namespace platform {

/// The room on each side of a caption, for the check mark and the sub-menu arrow. Unscaled.
constexpr int menu_gutter = 19;

/// Lays out a menu that is not empty at a point, by the TPM_ alignment flags. It is moved, and if
/// need be narrowed and made to scroll, so that it lies between the bars.
PopupView lay_out_menu(const Menu& menu, POINT point, UINT alignment, const Theme& theme);

/// Moves the rows up by as much of the distance as there is to scroll.
void scroll_menu(PopupView& popup, int distance);

} // namespace platform
