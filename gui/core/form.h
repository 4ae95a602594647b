#pragma once

#include "gui/core/container.h"
#include "gui/menus/menu_manager.h"
#include "gui/skin/platform_services.h"
#include "gui/skin/properties.h"
#include "platform/windows/handles.h"

#include <memory>
#include <vector>

namespace tessel {

class FormImpl;

/// A skinned top-level window, on screen from its construction. Its maker runs it with do_modal()
/// and destroys it afterwards, never from inside one of its own handlers. It needs the
/// os::Application, and its properties and its owner must outlive it.
class Form : public Container, private Properties::Observer {
public:
    /// `owner` is the form that this one opens over; null for the main form.
    Form(Form* owner, Properties& properties, std::u16string_view skin_form);
    ~Form() override;

    /// Oldest first.
    static const std::vector<Form*>& get_live_forms();
    /// The form whose do_modal() is innermost, or null.
    static Form* get_modal_form();
    static Point get_screen_size() { return tessel::get_screen_size(); }
    static WorkArea get_workarea(InputPanel panel) { return tessel::get_workarea(panel); }
    /// With an OK button. The owner may be null.
    static int message_box(const Form* owner, std::u16string_view caption,
                           std::u16string_view text);

    Form* get_owner() const { return owner_; }

    /// Returns when the form has been closed. A form with an owner disables all others meanwhile.
    void do_modal();
    bool is_in_modal_loop() const { return in_modal_loop_; }
    /// Unless can_close() refuses, hides the window and lets do_modal() return.
    void close();
    virtual bool can_close() { return true; }
    /// The program has been started again, with this command line.
    virtual void bring_to_front(std::u16string_view command_line);

    /// Calls on_timer() at this interval, with the id returned. No id is 0 or is ever used again.
    int set_timer(double seconds);
    void kill_timer(int id);

    void refresh() override;
    void load_properties();
    /// Moves and sizes the window as the skin says, with room for what the controls need.
    void place();
    void paint_background(Canvas& canvas) const;

    MenuManager& get_menu_manager() { return menu_manager_; }
    /// The form has a menu bar while a control is registered here.
    void register_menu_main(Control& control);
    void unregister_menu_main(Control& control);
    bool has_menu_main() const { return menu_main_ != nullptr; }
    /// Has the bar rebuilt after the window message in hand.
    void refresh_menu();

    platform::HWND get_window() const;
    Point get_window_position() const;
    void move_window(Point position, Point size);
    void invalidate_rect(Point position, Point size);
    /// Has everything painted anew.
    void reset_back_buffer();
    /// Does nothing on a Smartphone.
    void set_input_panel(bool shown);

private:
    /// Keeps the form among the live ones. It is the last member, so that it goes first.
    class Enrolment : liba::Nocopy {
    public:
        explicit Enrolment(Form& form);
        ~Enrolment();

    private:
        Form& form_;
    };

    void on_properties_changed() override { refresh(); }

    Form* owner_;
    std::unique_ptr<FormImpl> impl_;
    MenuManager menu_manager_{*this};
    Control* menu_main_ = nullptr;
    bool in_modal_loop_ = false;
    Picture background_;
    int start_position_ = 0;
    Placement placement_x_ = Placement::as_declared;
    Placement placement_y_ = Placement::as_declared;
    Enrolment enrolment_{*this};
};

} // namespace tessel
