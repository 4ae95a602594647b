/*
 * Keeps the controls of one skin form in a list sorted from the bottom to the top, makes those
 * that the skin declares, and lays out, shows, enables and paints them. A control enters children_
 * in its constructor and leaves it in its destructor; skin_controls_ merely owns the ones made
 * here. Calls into a child may run handlers that change the list or destroy the container, so
 * for_each_child() and set_size() check for both.
 */
#include "gui/core/container.h"

#include "base/os/fatal_error.h"
#include "gui/controls/auto_control.h"
#include "gui/core/form.h"
#include "gui/skin/platform_services.h"
#include "gui/skin/properties.h"

#include <algorithm>

namespace tessel {

namespace {

// A panel's template may hold panels, even itself. These bound what a skin can make of that.
constexpr int max_panel_depth = 8;
constexpr std::size_t max_controls_in_form = 500;

bool lies_below(const Control* a, const Control* b) {
    return a->get_z_order() < b->get_z_order();
}

} // namespace

Container::Container(Form& form, Properties& properties, std::u16string_view skin_form,
                     Control* owner)
    : Listener(owner), form_(form), properties_(properties), owner_(owner), skin_form_(skin_form) {
    read_properties();
    area_.size = skin_size_;
}

Container::~Container() {
    // Each destructor calls unregister_control(), so the controls must go while children_ still
    // exists.
    destroy_skin_controls();
}

template <typename Visit>
void Container::for_each_child(Visit visit) {
    const WeakRef alive(this);
    // An index stays usable when a visit makes children_ reallocate, which an iterator would not.
    for (std::size_t i = 0; alive && i < children_.size(); ++i)
        visit(*children_[i]);
}

void Container::register_control(Control& control) {
    const std::u16string& id = control.get_id();
    if (!id.empty() && find_control(id)) {
        os::fatal_error(u"Container::register_control",
                        u"control with id {" + id + u"} already exists in container");
    }
    // Relies on children_ being sorted. The new control goes below those of equal z-order: with 0,
    // 2, 2 and 5 in the list, another 2 is inserted at index 1.
    const auto place = std::ranges::find_if_not(
        children_, [&](const Control* child) { return lies_below(child, &control); });
    children_.insert(place, &control);
    // This runs inside Control's constructor, so the virtual set_bounds() reaches Control's
    // version and not an override.
    layout_control(control, area_.position, area_.size);
}

void Container::unregister_control(Control& control) {
    if (focus_ == &control) focus_ = nullptr;
    if (hover_ == &control) hover_ = nullptr;
    if (capture_ == &control) {
        capture_ = nullptr;
        // A button still marked as held would keep the next capture alive after its own release.
        held_ = {};
    }
    control.stop_timer();
    std::erase(children_, &control);
}

Control* Container::find_control(std::u16string_view id) const {
    const auto found = std::ranges::find(children_, id, &Control::get_id);
    return found == children_.end() ? nullptr : *found;
}

void Container::sort_children() {
    std::ranges::stable_sort(children_, lies_below);
}

int Container::get_form_int(std::u16string_view key, int fallback) const {
    return properties_.get_form_int(skin_form_, key, fallback);
}

Point Container::get_form_point(std::u16string_view key, Point fallback) const {
    return limit_point(properties_.get_form_point(skin_form_, key, fallback));
}

Picture Container::get_form_picture(std::u16string_view key, const Picture& fallback) const {
    return properties_.get_form_picture(skin_form_, key, fallback);
}

void Container::read_properties() {
    if (skin_form_.empty()) return;
    skin_size_ = get_form_point(u"Size");
    if (is_smartphone()) skin_size_ = get_form_point(u"SizeNoButtons", skin_size_);
}

void Container::create_skin_controls() {
    if (skin_form_.empty()) return;
    const int count = properties_.get_control_count(skin_form_);
    for (int i = 0; i < count && may_create_skin_control(); ++i) {
        const auto [name, kind] = properties_.get_control_entry(skin_form_, i);
        if (auto control = create_auto_control(kind, *this, name, ControlMode::by_id)) {
            skin_controls_.push_back(std::move(control));
        }
    }
}

// The form's own container has depth 0 and a panel in it 1, so containers down to depth 7 make
// controls and one at depth 8 makes none. Depth alone would still let a template with ten panels
// of itself grow to 10 to the 8th, so the controls of the whole form are counted too.
bool Container::may_create_skin_control() const {
    int depth = 0;
    for (const Control* panel = owner_; panel; panel = panel->get_parent().owner_)
        ++depth;
    const Container& root = form_;
    return depth < max_panel_depth && root.count_controls() < max_controls_in_form;
}

std::size_t Container::count_controls() const {
    std::size_t count = children_.size();
    for (Control* child : children_) {
        if (const Container* inner = child->get_container()) count += inner->count_controls();
    }
    return count;
}

void Container::destroy_skin_controls() {
    while (!skin_controls_.empty())
        skin_controls_.pop_back();
}

void Container::refresh() {
    // The old controls go first, or a new one with the same id would be a fatal duplicate. The
    // size is read before the new ones are made, as registering lays them out against skin_size_.
    destroy_skin_controls();
    read_properties();
    create_skin_controls();
    for_each_child([](Control& child) { child.load_properties(); });
    // load_properties() stores a new z-order without sorting.
    sort_children();
}

void Container::set_size(Point origin, Point size) {
    set_area(origin, size);
    // From the top down. A scroll bar that is laid out may raise an event.
    const WeakRef alive(this);
    for (std::size_t i = children_.size(); alive && i-- > 0;) {
        // An event may have shortened the list: if 5 children become 2 at index 4, indexes 3 and 2
        // are skipped and the layout goes on at 1.
        if (i < children_.size()) layout_control(*children_[i], area_.position, area_.size);
    }
}

void Container::layout_control(Control& control, Point origin, Point size) const {
    const auto on = [&](Axis axis) {
        return anchor_on_axis(control.get_anchor(axis), Bounds{origin, size}.on(axis),
                              along(axis, skin_size_), control.get_declared_bounds().on(axis));
    };
    const Bounds bounds = Bounds::of(on(Axis::x), on(Axis::y));
    control.set_bounds(bounds.position, bounds.size);
}

// Takes the largest growth on each axis, not the sum: if two stretching children want 30 and 50
// more in a skin 200 wide, the result is 250. A child that is not anchored to both sides of an
// axis adds nothing there.
Point Container::needed_size() const {
    Point growth;
    for (const Control* child : children_) {
        Point extra = child->get_skin_size() - child->get_declared_bounds().size;
        for (const Axis axis : {Axis::x, Axis::y}) {
            if (child->get_anchor(axis) != AnchorType::both_side) extra = with(extra, axis, 0);
        }
        growth = max_point(growth, extra);
    }
    return limit_point(skin_size_ + growth);
}

void Container::set_visible(bool visible) {
    if (visible == visible_) return;
    // Stored before the children are told, because they read it back through is_visible().
    visible_ = visible;
    for_each_child([](Control& child) { child.notify_parent_shown(); });
}

void Container::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    const WeakRef alive(this);
    if (!enabled) {
        set_hover(nullptr);
        // The release handlers called here may destroy the container, hence the test of alive
        // below.
        cancel_capture(last_pointer_);
    }
    if (alive) for_each_child([](Control& child) { child.notify_parent_enabled(); });
}

void Container::paint(Canvas& canvas, const Bounds& clip) {
    for_each_child([&](Control& child) {
        if (child.is_shown() && child.get_bounds().overlaps(clip)) child.paint(canvas, clip);
    });
}

void Container::on_timer(int id) {
    for_each_child([id](Control& child) { child.on_timer(id); });
}

} // namespace tessel
