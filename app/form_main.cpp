/*
 * Drives the four panels: commands, clicks, keys and timers come in here and move the user from
 * one step to the next. Selecting a file clears the marks and starts a timer; when that fires, the
 * file plays and its length becomes the provisional finish. Marking reads the position being
 * heard, so it has to happen before stop() drops the chain. The marks start_ and finish_ then
 * serve both the preview and the making of the ringtone, which are methods of the same class.
 */
#include "app/form_main.h"

#include "app/form_about.h"
#include "app/languages.h"
#include "app/settings.h"
#include "app/skins.h"
#include "base/os/path.h"
#include "platform/text/unicode.h"

namespace app {

using tessel::Control;
using tessel::Key;

namespace {

constexpr double position_interval = 0.01;
constexpr double delay_before_playing = 1.0;

/// The text, or as much of its end after "..." as is narrower than the frame's room.
std::u16string shorten_from_start(std::u16string_view text, const tessel::ControlFrame& frame) {
    const tessel::Font font = frame.get_font(u"Normal");
    const int room = frame.get_size().x - frame.get_insets(u"Border").total().x;

    std::u16string caption(text);
    // Drops one code point a round from the front, so a surrogate pair is never split.
    // "/Music/Rock" may end as ".../Rock"; if nothing fits, "..." alone remains.
    while (!text.empty() && font.measure(caption).x >= room) {
        platform::take_code_point(text);
        caption.assign(u"...").append(text);
    }
    return caption;
}

} // namespace

FormMain::FormMain(Form* owner, tessel::Properties& properties)
    : Form(owner, properties, u"FormMain") {
    show_panel(file_panel_);
    load_language();
    position_timer_ = set_timer(position_interval);
}

FormMain::~FormMain() {
    // Unlinks the player from the chain while both still exist.
    stop();
}

void FormMain::load_settings() {
    const Settings settings = Settings::load();
    // The folder must be listed first, because select_path() searches the rows that are there.
    change_folder(settings.current_folder);
    files_.select_path(settings.selected_path);
}

void FormMain::save_settings() const {
    Settings{language_file_, files_.get_folder(), files_.get_selected_path()}.save();
}

void FormMain::on_command(std::u16string_view command) {
    if (command == u"Select") return select();
    if (command == u"Cancel") return cancel();
    if (command == u"Start") return start_panel_.start.click();
    if (command == u"Finish") return finish_panel_.finish.click();
    if (command == u"Assign") return assign();
    // Row 0 is the parent row everywhere but at the root, where it could be any entry; hence the
    // test.
    if (command == u"PickUp" && !files_.is_root()) return change_folder(files_.get_entry(0).path);
    if (command == u"PickFolder") return change_folder(files_.get_selected_path());
    if (command == u"About") return show_about();
    if (command == u"Exit") return close();
    if (command == u"#ScreenResolution#") return fit_skin_to_screen();
    if (command.starts_with(language_command)) {
        language_file_ = command.substr(language_command.size());
        // load_language() may put another file name in language_file_, so saving comes after it.
        // The folder caption is set again because the root's name is a translated text.
        load_language();
        show_folder_name();
        save_settings();
    }
}

void FormMain::on_click(Control& sender, const tessel::ClickEvent&) {
    if (&sender == &start_panel_.start) return mark_start();
    if (&sender == &finish_panel_.finish) return mark_finish();
    // Playing from here begins at the marked start, and follow_playing() stops it at the finish.
    if (&sender == &save_panel_.play)
        return save_panel_.play.is_checked() ? play(files_.get_selected_path(), start_) : stop();
    // Selecting the same file again resets both marks and goes back to the start panel.
    if (&sender == &save_panel_.reedit) return on_command(u"Select");
    if (&sender == &save_panel_.save) return save();
    if (&sender == &save_panel_.assign) return on_command(u"Assign");
    if (&sender == &save_panel_.exit) return on_command(u"Exit");
}

bool FormMain::on_key_down(Key key) {
    if (Form::on_key_down(key)) return true;
    switch (key) {
    case Key::left: skip(-1); return true;
    case Key::right: skip(+1); return true;
    case Key::escape: on_command(u"Cancel"); return true;
    default: return false;
    }
}

void FormMain::on_timer(int id) {
    if (id == position_timer_) follow_playing();
    if (id == delayed_play_timer_) {
        // play() kills this timer before anything else, so it fires once for each selection.
        play(files_.get_selected_path(), 0);
        // After a failed play() there is no chain, and 0 leaves the finish unset.
        finish_ = chain_ ? chain_->reader().length_units() : 0;
        is_finish_the_end_ = true;
    }
    Form::on_timer(id);
}

void FormMain::on_menu_init(tessel::MenuEntry& entry) {
    if (entry.id != u"Menu") return;
    if (const auto languages = make_language_menu(get_properties(), language_file_))
        entry.children.push_back(*languages);
    entry.mark_last_separator();
    entry.children.emplace_back(u"About", get_properties().translate(u"Menu_About"));
    entry.children.emplace_back(u"Exit", get_properties().translate(u"Menu_Exit"));
}

void FormMain::show_panel(const Control& panel) {
    Control* const panels[] = {&file_panel_, &start_panel_, &finish_panel_, &save_panel_};
    // Panels are compared by address, so exactly one stays visible as long as the argument is one
    // of these four.
    for (Control* each : panels)
        each->set_visible(each == &panel);
}

void FormMain::select() {
    // A copy, not a reference: change_folder() rebuilds the list while it still works with this
    // path.
    const FileEntry entry = files_.get_selected_entry();
    if (entry.type != FileEntry::Type::audio_file) return change_folder(entry.path);

    show_panel(start_panel_);
    // A finish of 0 means none, so follow_playing() won't stop at a mark from the previous file.
    start_ = finish_ = 0;
    is_finish_the_end_ = false;
    // Selecting twice within the delay would otherwise leave two timers running.
    kill_timer(delayed_play_timer_);
    delayed_play_timer_ = set_timer(delay_before_playing);
}

void FormMain::cancel() {
    stop();
    show_panel(file_panel_);
}

void FormMain::mark_start() {
    // Before playing has begun, or when it failed, there is no position to take and the start
    // remains 0.
    if (chain_) start_ = get_position();
    show_panel(finish_panel_);
}

void FormMain::mark_finish() {
    if (chain_) {
        // Taken before stop(), after which get_position() would answer 0. Clearing the flag keeps
        // follow_playing() from moving the mark to the file's end.
        finish_ = get_position();
        is_finish_the_end_ = false;
    }
    stop();
    show_panel(save_panel_);
}

void FormMain::change_folder(std::u16string_view path) {
    // Read before set_folder() overwrites it. Going up from "/Music/Rock" selects "Rock" in
    // "/Music"; going down finds no such row and selects the first.
    const std::u16string previous = os::remove_trailing_separator(files_.get_folder());
    files_.set_folder(os::remove_trailing_separator(path));
    // After going up, this is the folder that was just left.
    files_.select_path(previous);
    show_folder_name();
}

void FormMain::show_folder_name() {
    tessel::ControlFrame& frame = file_panel_.folder;
    frame.set_text(files_.is_root() ? get_properties().translate(u"My_device")
                                    : shorten_from_start(files_.get_folder(), frame));
}

void FormMain::load_language() {
    language_file_ = load_language_or_english(get_properties(), language_file_);
}

void FormMain::load_dialog_skin(tessel::Properties& properties) const {
    properties.load_skin_and_language(dialog_skin, language_file_, get_screen_size());
}

void FormMain::show_about() {
    constexpr std::u16string_view skin_form = u"About";
    // The dialog gets properties of its own, so loading its skin leaves those of the main form
    // alone.
    tessel::Properties properties;
    load_dialog_skin(properties);
    if (properties.has_form(skin_form))
        dialogs::FormAbout(this, properties, skin_form).do_modal();
    else
        warn_of_missing_skin(this);
}

void FormMain::fit_skin_to_screen() {
    // Every form reads a skin the moment it is loaded, so each is tried on the side first. When
    // neither fits, the forms keep the one they have.
    for (const std::u16string_view skin : {std::u16string_view(preferred_skin_), default_skin}) {
        const tessel::Properties trial(skin, get_screen_size());
        if (!is_fitting(trial)) continue;
        get_properties().load_skin(skin, get_screen_size());
        // The caption was cut to the old frame's width, and the scroll position belonged to the
        // old layout, so both are worked out anew.
        show_folder_name();
        files_.select_row(files_.get_selected_row());
        return;
    }
}

} // namespace app
