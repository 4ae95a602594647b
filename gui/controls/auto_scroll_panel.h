#pragma once

#include "gui/controls/panel.h"
#include "gui/controls/scroll_bar.h"

namespace tessel {

/// A panel with a view on some content, and scroll bars that appear when the content is larger.
/// The derived class calls layout(), sets the bars' ranges, and calls place_scroll_bars().
class ControlPanelAutoScroll : public ControlPanel {
public:
    ControlPanelAutoScroll(Container& parent, std::u16string_view name,
                           ControlMode mode = ControlMode::by_id);

    ControlScrollBar& vertical_bar() { return vertical_bar_; }
    const ControlScrollBar& vertical_bar() const { return vertical_bar_; }
    ControlScrollBar& horizontal_bar() { return horizontal_bar_; }
    const ControlScrollBar& horizontal_bar() const { return horizontal_bar_; }

    /// Shows the bars that are needed, and gives the content control the view that they leave.
    void layout(Control& content, Point content_size);
    void place_scroll_bars();

    void load_properties() override;

private:
    void read_properties();

    ControlScrollBar vertical_bar_;
    ControlScrollBar horizontal_bar_;
    Bounds view_;
    Point bar_thickness_; ///< The vertical bar's width and the horizontal one's height.
    Insets border_;
    Insets bar_border_;
};

} // namespace tessel
