#pragma once

#include "base/os/application.h"
#include "gui/core/form.h"
#include "tests/support/test_device.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tessel {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Span span, std::ostream* out);
void PrintTo(const Bounds& bounds, std::ostream* out);

} // namespace tessel

namespace test {

using Events = std::vector<std::string>;
using Captions = std::vector<std::u16string>;

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

/// A device with the application object and a skin: all that a form needs.
class Stage : public TestDevice {
public:
    explicit Stage(const std::string& skin, DeviceKind kind = DeviceKind::pocket_pc);

    tessel::Properties& properties() { return properties_; }
    /// Reloads every form, with another skin or the same one.
    void load_skin(const std::string& skin);
    void reload_skin();

    /// The colour on the screen at a point of a form.
    std::uint32_t pixel(const tessel::Form& form, tessel::Point point) const;

private:
    os::Application application_;
    tessel::Properties properties_;
};

/// The source of a black form of 200 by 200 in the work area's corner, around its controls.
/// Properties among those may say otherwise.
std::string form_source(const std::string& name, const std::string& controls = "");

/// The source of a control of 20 by 20. `properties` may say otherwise.
std::string control_source(const std::string& name, const std::string& position,
                           const std::string& properties = "", const std::string& kind = "");

/// An active form that writes down the events which reach it, such as "click btnOk".
class TestForm : public tessel::Form {
public:
    explicit TestForm(Stage& stage, std::u16string_view name = u"Main", Form* owner = nullptr);

    /// Where a point of the form lies on the screen.
    platform::POINT at(int x, int y) const;
    /// The id of the innermost focused control, or "none".
    std::string focused() const;
    /// Those since the last call.
    Events take_events();
    void note(const std::string& event);

    /// Hears of each event after it has been written down.
    std::function<void(const std::string& event)> handler;
    std::function<void(tessel::MenuEntry&)> menu_filler;

    void on_click(tessel::Control& sender, const tessel::ClickEvent& event) override;
    void on_command(std::u16string_view command) override;
    void on_seek(tessel::Control& sender, double position) override;
    void on_value_changed(tessel::Control& sender) override;
    void on_scroll(tessel::Control& sender) override;
    void on_selection_changed(tessel::Control& sender) override;
    void on_item_click(tessel::Control& sender, const tessel::GridCellEvent& event) override;
    void on_item_context_menu(tessel::Control& sender, const tessel::GridCellEvent& event) override;
    void on_header_click(tessel::Control& sender, const tessel::GridHeaderEvent& event) override;
    void on_menu_init(tessel::MenuEntry& entry) override;

private:
    Events events_;
};

} // namespace test
