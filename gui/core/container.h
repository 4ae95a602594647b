#pragma once

#include "gui/core/control.h"

#include <array>
#include <memory>
#include <vector>

namespace tessel {

enum class MouseButton { left, middle, right };
enum class FocusDirection { forward, backward };

/// Where a press ends that never sees its release: on no control, so that it clicks nothing.
constexpr Point nowhere{-1, -1};

/// The controls of one skin form as a group: their layout, focus, input and painting. A form is a
/// container, and a panel has one. All points are in the coordinates of the form's window.
class Container : public Listener {
public:
    /// `owner` is the panel around the container, null for a form's own. Without a `skin_form`
    /// the container reads nothing from the skin.
    Container(Form& form, Properties& properties, std::u16string_view skin_form, Control* owner);
    ~Container() override;

    Form& get_form() const { return form_; }
    Properties& get_properties() const { return properties_; }

    // Children. A control registers itself for as long as it lives.

    void register_control(Control& control);
    void unregister_control(Control& control);
    Control* find_control(std::u16string_view id) const;
    void sort_children();

    // Skin

    const std::u16string& get_skin_form() const { return skin_form_; }
    void set_skin_form(std::u16string_view name) { skin_form_ = name; }
    int get_form_int(std::u16string_view key, int fallback = 0) const;
    Point get_form_point(std::u16string_view key, Point fallback = {}) const;
    Picture get_form_picture(std::u16string_view key, const Picture& fallback = {}) const;
    void read_properties();
    /// Makes the controls that the skin form declares with one of the "Auto." kinds.
    void create_skin_controls();
    /// Makes the skin's controls anew and lets every child read the skin again. A layout is due.
    virtual void refresh();

    // Layout

    Point get_size() const { return area_.size; }
    virtual void set_size(Point origin, Point size);
    /// As set_size(), but leaves the children where they are.
    void set_area(Point origin, Point size) { area_ = {limit_point(origin), limit_point(size)}; }
    void relayout() { set_size(area_.position, area_.size); }
    void layout_control(Control& control, Point origin, Point size) const;
    /// The skin's size, grown by what the stretching children ask for beyond theirs.
    Point needed_size() const;

    // State and painting

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    void paint(Canvas& canvas, const Bounds& clip);
    virtual void on_timer(int id);

    // Focus and keys. Only an active container shows its focus and tells its children of it.

    Control* get_focus() const { return focus_; }
    virtual void set_focus(Control* control);
    virtual bool is_focused(const Control& control) const { return active_ && focus_ == &control; }
    virtual void set_active(bool active);
    /// Moves on in tab order. False when that wrapped around or no child can take the focus,
    /// which is the cue for the container around this one to move on.
    bool focus_next(FocusDirection direction);
    bool owns_native_focus() const { return focus_ && focus_->owns_native_focus(); }
    virtual bool on_char(std::u16string_view text) { return focus_ && focus_->on_char(text); }
    virtual bool on_key_down(Key key);
    virtual bool on_key_up(Key key) { return focus_ && focus_->on_key_up(key); }

    // Pointer. `twice` tells that the press was the second of a double click.

    bool hit_test(Point point) const { return child_at(point) != nullptr; }
    bool wants_gestures(Point point) const;
    Control* get_hover() const { return hover_; }
    /// True when the pointer has entered a control.
    bool set_hover(Control* control);
    void mouse_move(Point point);
    void mouse_leave();
    /// Ends a press on the child, if there is one, without a click.
    void cancel_press_on(const Control& child);
    void mouse_wheel(Point point, int steps);
    void left_down(Point point, bool twice) { press(MouseButton::left, point, twice); }
    void left_up(Point point, bool twice) { release(MouseButton::left, point, twice); }
    void middle_down(Point point, bool twice) { press(MouseButton::middle, point, twice); }
    void middle_up(Point point, bool twice) { release(MouseButton::middle, point, twice); }
    void right_down(Point point, bool twice) { press(MouseButton::right, point, twice); }
    void right_up(Point point, bool twice) { release(MouseButton::right, point, twice); }

protected:
    void destroy_skin_controls();

private:
    /// Copes with a visit that adds or removes children, or destroys the container.
    template <typename Visit>
    void for_each_child(Visit visit);
    bool may_create_skin_control() const;
    std::size_t count_controls() const;
    Control* child_at(Point point) const;
    void press(MouseButton button, Point point, bool double_click);
    void release(MouseButton button, Point point, bool double_click);
    void capture_child_at(Point point);
    void cancel_capture(Point point);

    Form& form_;
    Properties& properties_;
    Control* owner_;
    std::u16string skin_form_;
    Point skin_size_;
    Bounds area_;
    bool visible_ = true;
    bool enabled_ = true;
    bool active_ = false;

    std::vector<Control*> children_; ///< From the bottom to the top.
    std::vector<std::unique_ptr<Control>> skin_controls_;
    Control* focus_ = nullptr;

    Control* hover_ = nullptr;
    Control* capture_ = nullptr;
    std::array<bool, 3> held_{}; ///< By MouseButton.
    Point last_pointer_;
};

} // namespace tessel
