#include "gui/core/listener.h"

namespace tessel {

void Listener::on_click(Control& sender, const ClickEvent& event) {
    if (next_) next_->on_click(sender, event);
}

void Listener::on_item_click(Control& sender, const GridCellEvent& event) {
    if (next_) next_->on_item_click(sender, event);
}

void Listener::on_item_context_menu(Control& sender, const GridCellEvent& event) {
    if (next_) next_->on_item_context_menu(sender, event);
}

void Listener::on_item_edited(Control& sender, const GridEditEvent& event) {
    if (next_) next_->on_item_edited(sender, event);
}

void Listener::on_scroll(Control& sender) {
    if (next_) next_->on_scroll(sender);
}

void Listener::on_command(std::u16string_view command) {
    if (next_) next_->on_command(command);
}

void Listener::on_seek(Control& sender, double position) {
    if (next_) next_->on_seek(sender, position);
}

void Listener::on_value_changed(Control& sender) {
    if (next_) next_->on_value_changed(sender);
}

void Listener::on_text_changed(Control& sender) {
    if (next_) next_->on_text_changed(sender);
}

void Listener::on_header_click(Control& sender, const GridHeaderEvent& event) {
    if (next_) next_->on_header_click(sender, event);
}

void Listener::on_header_context_menu(Control& sender, const GridHeaderEvent& event) {
    if (next_) next_->on_header_context_menu(sender, event);
}

void Listener::on_selection_changed(Control& sender) {
    if (next_) next_->on_selection_changed(sender);
}

void Listener::on_child_focused() {
    if (next_) next_->on_child_focused();
}

void Listener::on_menu_init(MenuEntry& entry) {
    if (next_) next_->on_menu_init(entry);
}

} // namespace tessel
