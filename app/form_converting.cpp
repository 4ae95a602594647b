/*
 * Runs the conversion on a worker thread while the modal form polls it by timer. The worker takes
 * the steps; the form's thread reads progress, and joins the worker before it settles the outcome.
 */
#include "app/form_converting.h"

namespace app {
namespace {

constexpr double progress_interval = 0.1;

} // namespace

FormConverting::FormConverting(Form* owner, tessel::Properties& properties,
                               std::u16string_view source_path, std::u16string_view output_path,
                               int start, int finish)
    : Form(owner, properties, u"FormConverting"),
      conversion_(source_path, output_path, start, finish),
      progress_timer_(set_timer(progress_interval)) {}

bool FormConverting::execute() {
    if (!start()) return false;
    set_priority(below_normal);
    do_modal();
    // The form can close with the worker still busy. After the join the answer is final.
    stop_worker();
    return conversion_.is_made();
}

void FormConverting::run() {
    while (!is_stop_requested() && !conversion_.is_done())
        conversion_.step();
}

void FormConverting::stop_worker() {
    request_stop();
    join();
}

void FormConverting::on_timer(int id) {
    if (id == progress_timer_) progress_bar_.set_position(conversion_.progress());
    // This also closes the form after a failure; execute() tells the two apart.
    if (conversion_.is_done()) close();
}

void FormConverting::on_click(tessel::Control& sender, const tessel::ClickEvent&) {
    if (&sender != &cancel_button_) return;
    // discard() must not run during a step, so the worker is joined first.
    stop_worker();
    // The worker may have finished since the last tick, but the user has been promised no file.
    conversion_.discard();
    close();
}

} // namespace app
