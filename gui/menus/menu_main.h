#pragma once

#include "gui/core/control.h"

namespace tessel {

/// Gives its form a menu bar. A second one in the same form is a fatal error.
class ControlMenuMain : public Control {
public:
    ControlMenuMain(Container& parent, std::u16string_view name,
                    ControlMode mode = ControlMode::by_id);
    ~ControlMenuMain() override;

    void paint(Canvas&, const Bounds&) override {}
    bool hit_test(Point) const override { return false; }
};

} // namespace tessel
