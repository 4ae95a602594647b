/*
 * Sets up what a form needs to run in a test and records what happens to it. `Stage` builds a skin
 * from source text and loads it for the device's screen; `TestForm` opens a form of that skin and
 * turns its event handlers into short lines of text. A test acts on the form, then compares
 * `take_events` with the lines it expects. The source helpers write the skin's forms and controls.
 */
#include "tests/gui/stage.h"

#include "gui/core/modal_loop.h"
#include "platform/shell/resources.h"
#include "platform/text/unicode.h"
#include "tests/support/test_skin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace tessel {

// The test framework prints values in failure messages through these functions. It finds them by
// argument type, so they must stay in the namespace of the types.
void PrintTo(Point point, std::ostream* out) {
    *out << point.x << "," << point.y;
}

void PrintTo(Span span, std::ostream* out) {
    *out << span.start << "+" << span.length;
}

void PrintTo(const Bounds& bounds, std::ostream* out) {
    PrintTo(bounds.position, out);
    *out << " " << bounds.size.x << "x" << bounds.size.y;
}

} // namespace tessel

namespace test {

using namespace tessel;
using platform::to_utf8;
using std::to_string;

namespace {

// Put in front of every skin that `load_skin` builds, so `form_source` and `control_source` can
// rely on both styles.
const std::string usual_styles = R"(
    <style name="UsualForm">
      <point Size="200 200"/> <int StartPosition="4"/> <picture Background="#000000"/>
    </style>
    <style name="UsualControl"><point Size="20 20"/></style>)";

// Column first, then row, then the offset: "2,3 at 5,6".
std::string describe(const GridCellEvent& cell) {
    return to_string(cell.column) + "," + to_string(cell.row) + " at " + to_string(cell.offset.x) +
           "," + to_string(cell.offset.y);
}

} // namespace

Stage::Stage(const std::string& skin, DeviceKind kind)
    : TestDevice(kind), application_(platform::program_instance, u"Test") {
    // The base class is complete by now, so its user can be given the pump before any form exists.
    user().set_pump(pump_message);
    load_skin(skin);
}

void Stage::load_skin(const std::string& skin) {
    properties_.load_skin(build_skin(storage(), usual_styles + skin), get_screen_size());
}

// Opens the same file again but asks for the screen size anew, so a changed screen takes effect.
void Stage::reload_skin() {
    properties_.load_skin(properties_.get_skin_file(), get_screen_size());
}

// Reads the screen and not the form's own drawing, so a window lying over the form shows up here.
std::uint32_t Stage::pixel(const Form& form, Point point) const {
    const Point on_screen = form.get_window_position() + point;
    return TestDevice::pixel({on_screen.x, on_screen.y});
}

// Arguments are inserted unescaped between single quotes, so `name` must not contain one.
std::string form_source(const std::string& name, const std::string& controls) {
    return "<form style='UsualForm' name='" + name + "'>" + controls + "</form>";
}

std::string control_source(const std::string& name, const std::string& position,
                           const std::string& properties, const std::string& kind) {
    // The quote that closes the name also closes the kind: name "A" and kind "K" give name='A'
    // kind='K'. Without a kind the attribute is left out.
    return "<control style='UsualControl' name='" + name + (kind.empty() ? "" : "' kind='" + kind) +
           "'><point Position='" + position + "'/>" + properties + "</control>";
}

// The form works on the stage's properties, so the stage must outlive it. Events raised by the
// activation are recorded, but `handler` is still empty then.
TestForm::TestForm(Stage& stage, std::u16string_view name, Form* owner)
    : Form(owner, stage.properties(), name) {
    set_active(true);
}

platform::POINT TestForm::at(int x, int y) const {
    const Point corner = get_window_position();
    return {corner.x + x, corner.y + y};
}

std::string TestForm::focused() const {
    std::string id = "none";
    // Follows the focus inwards. The walk ends at a control that is no container or at a container
    // without focus, and the last id found is returned.
    for (const Container* container = this; container && container->get_focus();
         container = container->get_focus()->get_container())
        id = to_utf8(container->get_focus()->get_id());
    return id;
}

// Hands over the list and leaves an empty one, so the next call returns just what came in between.
Events TestForm::take_events() {
    return std::exchange(events_, {});
}

void TestForm::note(const std::string& event) {
    events_.push_back(event);
    // Runs last, so the handler can already take this event, and no member is touched after it
    // returns.
    if (handler) handler(event);
}

void TestForm::on_click(Control& sender, const ClickEvent& event) {
    note((event.double_click ? "double click " : "click ") + to_utf8(sender.get_id()));
}

void TestForm::on_command(std::u16string_view command) {
    note("command " + to_utf8(command));
    // Under the address sanitizer this shows that the text has outlived the handler.
    EXPECT_FALSE(std::u16string(command).empty());
}

void TestForm::on_seek(Control&, double position) {
    // The position is a fraction, noted as a rounded percentage: 0.666 becomes "seek 67%".
    note("seek " + to_string(std::lround(position * 100)) + "%");
}

void TestForm::on_value_changed(Control&) {
    note("value");
}

void TestForm::on_scroll(Control&) {
    note("scroll");
}

void TestForm::on_selection_changed(Control&) {
    note("selection");
}

void TestForm::on_item_click(Control&, const GridCellEvent& event) {
    note("item " + describe(event));
}

void TestForm::on_item_context_menu(Control&, const GridCellEvent& event) {
    note("context " + describe(event));
}

void TestForm::on_header_click(Control&, const GridHeaderEvent& event) {
    note("header " + to_string(event.column));
}

// Leaves no line in the events; a test that wants entries in the menu sets `menu_filler`.
void TestForm::on_menu_init(MenuEntry& entry) {
    if (menu_filler) menu_filler(entry);
}

} // namespace test
