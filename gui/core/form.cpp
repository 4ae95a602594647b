/*
 * Gives a container a window of its own and places it on the screen by the skin's rules. Reading
 * the skin leads to place(), which sizes the window by what the children need. Painting requests,
 * timers and moves of the controls end here as calls on the window or its painter. All forms share
 * the list of live forms, the current modal form and the timer counter.
 */
#include "gui/core/form.h"

#include "base/liba/stopwatch.h"
#include "base/os/fatal_error.h"
#include "base/os/log.h"
#include "gui/core/form_impl.h"
#include "gui/core/modal_loop.h"
#include "platform/shell/message_box.h"
#include "platform/shell/shell_calls.h"
#include "platform/windows/timers.h"
#include "platform/windows/window.h"

#include <utility>

namespace tessel {

namespace {

using namespace platform;

std::vector<Form*> live_forms;
Form* modal_form = nullptr;
// One counter for all forms, so that ids do not repeat between them. It starts at 1 because 0
// means no timer.
int next_timer_id = 1;

void log_modal_step(int step) {
    os::log() << liba::seconds_since_start() << " Form::do_modal: " << step << "\n";
}

} // namespace

// The base class just stores the reference to the unfinished form. impl_ must exist before the
// body runs, since reading the skin and making controls both reach the window or its painter.
Form::Form(Form* owner, Properties& properties, std::u16string_view skin_form)
    : Container(*this, properties, skin_form, nullptr), owner_(owner),
      impl_(std::make_unique<FormImpl>(*this, owner ? owner->get_window() : HWND{})) {
    load_properties();
    create_skin_controls();
}

Form::~Form() = default;

Form::Enrolment::Enrolment(Form& form) : form_(form) {
    live_forms.push_back(&form);
    form.get_properties().add_observer(form);
}

Form::Enrolment::~Enrolment() {
    // The form leaves the shared lists before its controls are destroyed, so that nobody finds it
    // there half gone.
    form_.get_properties().remove_observer(form_);
    std::erase(live_forms, &form_);
    if (modal_form == &form_) modal_form = nullptr;
    // They take leave of the menu manager and the window, so they cannot wait for the base class.
    form_.destroy_skin_controls();
}

const std::vector<Form*>& Form::get_live_forms() {
    return live_forms;
}

Form* Form::get_modal_form() {
    return modal_form;
}

int Form::message_box(const Form* owner, std::u16string_view caption, std::u16string_view text) {
    return MessageBoxW(owner ? owner->get_window() : HWND{}, text, caption, MB_OK);
}

void Form::do_modal() {
    // Modal forms nest: if A opens B, modal_form is B during the inner loop and A again
    // afterwards, when A's menu is redrawn.
    Form* const outer_form = std::exchange(modal_form, this);
    in_modal_loop_ = true;
    log_modal_step(1);
    log_modal_step(2);
    set_active(true);
    log_modal_step(3);

    run_modal_loop(*this, *impl_);

    set_active(false);
    in_modal_loop_ = false;
    modal_form = outer_form;
    if (outer_form) outer_form->refresh_menu();
}

void Form::close() {
    os::log() << "Form WM_CLOSE sent\n";
    SendMessageW(get_window(), WM_CLOSE);
}

void Form::bring_to_front(std::u16string_view) {
    bring_window_to_front(get_window());
}

int Form::set_timer(double seconds) {
    const int id = next_timer_id++;
    // In milliseconds, with the fraction cut off: 0.25 seconds gives 250.
    SetTimer(get_window(), id, static_cast<UINT>(seconds * 1000.0));
    return id;
}

void Form::kill_timer(int id) {
    if (id != 0) KillTimer(get_window(), id);
}

void Form::refresh() {
    // The children read the skin first, because load_properties() calls place(), and that asks
    // them for their sizes through needed_size(). The layout comes last, when declared bounds and
    // anchors are current.
    Container::refresh();
    load_properties();
    relayout();
}

void Form::load_properties() {
    background_ = get_form_picture(u"Background");
    // Serves as the default for both axes: if the skin has StartPosition and StartPositionY, x
    // follows the first and y the second.
    start_position_ = get_form_int(u"StartPosition", start_position_);
    placement_x_ = static_cast<Placement>(get_form_int(u"StartPositionX", start_position_));
    placement_y_ = static_cast<Placement>(get_form_int(u"StartPositionY", start_position_));
    place();
    reset_back_buffer();
    refresh_menu();
}

void Form::place() {
    // One frozen axis is enough to leave the window alone on both.
    if (placement_x_ == Placement::frozen || placement_y_ == Placement::frozen) return;
    if (get_size() == Point{}) return;

    const auto window_bounds = [](const Form& form) {
        return Bounds{form.get_window_position(), form.get_size()};
    };
    // The form's constructor gets here before it has made any skin controls; needed_size() is then
    // the skin's plain size.
    const Bounds declared{get_form_point(u"Position"), needed_size()};
    const Bounds current = window_bounds(*this);
    const WorkArea work = get_workarea(InputPanel::avoid);
    const Bounds work_area{work.origin, work.size};
    // Without an owner, the work area takes the place of the owner's window.
    const Bounds owner = owner_ ? window_bounds(*owner_) : work_area;

    const auto on = [&](Axis axis, Placement placement) {
        return place_on_axis(
            placement, {declared.on(axis), current.on(axis), work_area.on(axis), owner.on(axis)});
    };
    const Bounds placed = Bounds::of(on(Axis::x, placement_x_), on(Axis::y, placement_y_));
    move_window(placed.position, placed.size);
}

void Form::paint_background(Canvas& canvas) const {
    background_.paint(canvas, {}, get_size());
}

void Form::register_menu_main(Control& control) {
    if (menu_main_) os::fatal_error(u"Form::register_menu_main", u"Menu main is already exists");
    // Stored before refresh_menu(), which does nothing while there is no menu.
    menu_main_ = &control;
    refresh_menu();
}

void Form::unregister_menu_main(Control& control) {
    if (menu_main_ != &control) {
        os::fatal_error(u"Form::unregister_menu_main", u"Menus do not match");
    }
    menu_main_ = nullptr;
}

void Form::refresh_menu() {
    if (!menu_main_) return;
    impl_->get_menu_bar().invalidate();
    menu_main_->invalidate();
}

HWND Form::get_window() const {
    return impl_->get_window();
}

Point Form::get_window_position() const {
    // In screen coordinates, unlike the points that controls use.
    const RECT window = GetWindowRect(get_window());
    return {window.left, window.top};
}

void Form::move_window(Point position, Point size) {
    MoveWindow(get_window(), position.x, position.y, size.x, size.y);
}

void Form::invalidate_rect(Point position, Point size) {
    impl_->get_painter().invalidate(to_rect(position, size));
}

void Form::reset_back_buffer() {
    impl_->get_painter().reset();
}

void Form::set_input_panel(bool shown) {
    if (!is_smartphone()) SHSipPreference(get_window(), shown ? SIP_UP : SIP_DOWN);
}

} // namespace tessel
