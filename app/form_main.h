#pragma once

#include "app/step_panels.h"
#include "audio/formats/play_chain.h"
#include "audio/playback/player_pcm.h"
#include "gui/controls/progress.h"
#include "gui/core/form.h"
#include "gui/menus/menu_main.h"

#include <memory>
#include <string>

namespace app {

/// Leads the user through four steps, one panel each: choose a file, mark the start while it
/// plays, mark the finish, and save that stretch. Positions are in the units of the file's reader.
class FormMain final : public tessel::Form {
public:
    FormMain(Form* owner, tessel::Properties& properties);
    ~FormMain() override;

    /// The list is empty until the settings have been loaded.
    void load_settings();
    void save_settings() const;

    void on_command(std::u16string_view command) override;
    void on_click(tessel::Control& sender, const tessel::ClickEvent& event) override;
    void on_seek(tessel::Control& sender, double ratio) override;
    void on_menu_init(tessel::MenuEntry& entry) override;
    bool on_key_down(tessel::Key key) override;
    void on_timer(int id) override;

private:
    // The steps, in form_main.cpp
    void show_panel(const tessel::Control& panel);
    void select();
    void cancel();
    void mark_start();
    void mark_finish();
    void change_folder(std::u16string_view path);
    void show_folder_name();
    void load_language();
    void load_dialog_skin(tessel::Properties& properties) const;
    void show_about();
    void fit_skin_to_screen();

    // Hearing the file, in form_main_preview.cpp
    void play(std::u16string_view path, int start);
    void stop();
    void unload();
    /// Of what is being heard.
    int get_position() const;
    void skip(int direction);
    void follow_playing();

    // The ringtone, in form_main_ringtone.cpp
    /// The path of the new file; empty when none was made.
    std::u16string make_ringtone();
    void save();
    void assign();
    void report(const std::u16string& ringtone, std::u16string_view outcome_key);

    tessel::ControlMenuMain menu_{*this, u"MenuMain"};
    PanelFile file_panel_{*this, u"panelFile"};
    PanelStart start_panel_{*this, u"panelStart"};
    PanelFinish finish_panel_{*this, u"panelFinish"};
    PanelSave save_panel_{*this, u"panelSave"};
    tessel::ControlProgress position_bar_{*this, u"pbPosition"};
    ControlFiles& files_ = file_panel_.files;

    int position_timer_ = 0;
    int delayed_play_timer_ = 0;
    const std::u16string preferred_skin_ = get_properties().get_skin_file();
    std::u16string language_file_ = get_properties().get_language_file();

    int start_ = 0;
    int finish_ = 0; ///< Below 1 while none is set.
    /// Until a finish is marked, it is the file's end, which moves on where the file plays longer
    /// than it claimed.
    bool is_finish_the_end_ = false;
    std::unique_ptr<audio::PlayChain> chain_;
    audio::PlayerPCM player_;
};

} // namespace app
