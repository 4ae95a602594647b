#pragma once

#include "gui/core/keys.h"
#include "gui/core/layout.h"
#include "gui/core/listener.h"
#include "gui/paint/color.h"
#include "gui/paint/cursor.h"
#include "gui/paint/font.h"
#include "gui/paint/picture.h"

#include <string>
#include <string_view>

namespace tessel {

class Canvas;
class Container;
class Form;
class Properties;

/// What the name given to a control's constructor stands for.
enum class ControlMode {
    by_id,   ///< Its id, under which the container's skin form describes it.
    by_kind, ///< A section of the skin that all forms share; the control has no id.
    no_skin, ///< Its id; the skin is not asked.
};

/// A rectangle of a form that the skin places. It belongs to whoever made it, and must be
/// destroyed before its parent. All points are in the coordinates of the form's window.
class Control : public Listener {
public:
    /// A section that the skin lacks and an id that the parent already holds are fatal errors.
    Control(Container& parent, std::u16string_view name, ControlMode mode = ControlMode::by_id);
    ~Control() override;

    Container& get_parent() const { return parent_; }
    Form& get_form() const;
    Properties& get_properties() const;
    ControlMode get_mode() const { return mode_; }
    const std::u16string& get_id() const { return id_; }
    /// The container inside a panel; null for other controls.
    virtual Container* get_container() { return nullptr; }

    // Geometry

    const Bounds& get_bounds() const { return bounds_; }
    Point get_position() const { return bounds_.position; }
    Point get_size() const { return bounds_.size; }
    /// Where the skin has the control, relative to its container.
    const Bounds& get_declared_bounds() const { return declared_; }
    AnchorType get_anchor(Axis axis) const { return axis == Axis::x ? anchor_x_ : anchor_y_; }
    /// The size that the control asks for: the skin's, or more when its content needs it.
    virtual Point get_skin_size() const { return declared_.size; }
    virtual void set_bounds(Point position, Point size);
    /// Makes a derived class lay out its content again.
    void apply_bounds() { set_bounds(bounds_.position, bounds_.size); }
    int get_z_order() const { return z_order_; }
    /// A higher value lies above.
    virtual void set_z_order(int z_order);

    // State. A control is shown or enabled only while its container is, too.

    bool is_shown() const;
    void set_visible(bool visible);
    bool is_enabled() const;
    void set_enabled(bool enabled);
    bool is_hovered() const;
    void notify_parent_shown();
    void notify_parent_enabled();
    virtual void on_show_changed(bool /*shown*/) {}
    virtual void on_enable_changed(bool /*enabled*/) {}

    // Focus

    bool get_want_focus() const { return want_focus_; }
    virtual void set_want_focus(bool want_focus);
    virtual bool can_focus() const { return want_focus_; }
    int get_tab_order() const { return tab_order_; }
    bool has_focus() const;
    void take_focus();
    virtual bool owns_native_focus() const { return false; }
    virtual void on_focus_gained() { invalidate(); }
    virtual void on_focus_lost() { invalidate(); }
    void on_child_focused() override {}

    // Painting

    /// Asks for the control's rectangle to be painted again, unless it is hidden.
    void invalidate();
    /// Nothing outside `clip` needs painting. This class paints the focus mark.
    virtual void paint(Canvas& canvas, const Bounds& clip);

    // Pointer. From a press to its release everything goes to the control that was pressed.

    virtual bool hit_test(Point point) const { return bounds_.contains(point); }
    virtual Cursor get_cursor() const { return cursor_; }
    /// Whether a tap-and-hold here becomes a right click.
    virtual bool wants_gestures(Point) const { return gestures_; }
    bool get_gestures() const { return gestures_; }
    void set_gestures(bool gestures) { gestures_ = gestures; }
    virtual void on_mouse_enter() {}
    virtual void on_mouse_move(Point) {}
    virtual void on_mouse_leave() {}
    virtual void on_left_down(Point, bool /*double_click*/) {}
    virtual void on_left_up(Point, bool /*double_click*/) {}
    virtual void on_right_down(Point, bool /*double_click*/) {}
    virtual void on_right_up(Point, bool /*double_click*/) {}
    virtual void on_middle_down(Point, bool /*double_click*/) {}
    virtual void on_middle_up(Point, bool /*double_click*/) {}
    virtual void on_mouse_wheel(Point, int /*steps*/) {}

    // Keys. True means that the input was consumed.

    virtual bool on_char(std::u16string_view /*text*/) { return false; }
    virtual bool on_key_down(Key) { return false; }
    virtual bool on_key_up(Key) { return false; }
    static bool is_modifier_down(Key modifier) { return tessel::is_modifier_down(modifier); }

    // Timer

    /// Calls on_own_timer() at this interval until it is stopped or started anew.
    void start_timer(double seconds);
    void stop_timer();
    virtual void on_own_timer() {}
    /// Every timer of the form comes here.
    virtual void on_timer(int id);

    // Skin. A getter gives its fallback when the control's section lacks the key.

    /// For a control made by kind, before it reads another skin: that may name the kind otherwise.
    void set_kind(std::u16string_view kind) { kind_ = kind; }
    /// Reads the skin again. Overrides call their base first.
    virtual void load_properties();
    std::u16string translate(std::u16string_view key, std::u16string_view fallback) const;
    /// What the skin says is translated; the fallback is not.
    std::u16string get_string(std::u16string_view key, std::u16string_view fallback = {}) const;
    /// A length, at the skin's scale.
    int get_int(std::u16string_view key, int fallback = 0) const;
    int get_raw_int(std::u16string_view key, int fallback = 0) const;
    bool get_flag(std::u16string_view key, bool fallback = false) const;
    Point get_point(std::u16string_view key, Point fallback = {}) const;
    /// From the points prefix + "Min" and prefix + "Max"; the second falls back on the first.
    Insets get_insets(std::u16string_view prefix) const;
    Color get_color(std::u16string_view key, Color fallback = {}) const;
    Cursor get_cursor_property(std::u16string_view key, const Cursor& fallback = {}) const;
    Picture get_picture(std::u16string_view key, const Picture& fallback = {}) const;
    Font get_font(std::u16string_view key, const Font& fallback = {}) const;

private:
    std::u16string_view skin_form() const;
    std::u16string_view section() const { return mode_ == ControlMode::by_kind ? kind_ : id_; }
    void give_up_focus();

    Container& parent_;
    ControlMode mode_;
    std::u16string id_;
    std::u16string kind_;

    Bounds bounds_;
    Bounds declared_;
    AnchorType anchor_x_ = AnchorType::min_side;
    AnchorType anchor_y_ = AnchorType::min_side;
    int z_order_ = 0;
    int tab_order_ = 0;

    bool visible_ = true;
    bool enabled_ = true;
    bool want_focus_ = true;
    bool gestures_ = false;
    Cursor cursor_;
    Picture focus_picture_;
    int timer_id_ = 0;
};

} // namespace tessel
