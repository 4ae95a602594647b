/*
 * Starts the program: it gives way to an instance already running, picks a skin, loads the
 * language and runs the main form until it closes. Skin and language are loaded before the form,
 * which is built on the same properties. The early returns skip the saving of settings.
 */
#include "platform/win_main.h"

#include "app/form_main.h"
#include "app/languages.h"
#include "app/settings.h"
#include "app/skins.h"
#include "base/os/application.h"

#include <cstdio>
#include <cstdlib>

int WinMain(platform::HINSTANCE instance, std::u16string_view command_line) {
    os::Application application(instance, u"Chimeforge");
    switch (application.find_running_instance(command_line)) {
        using enum os::Application::RunningInstance;
    case none: break;
    case reached: return EXIT_SUCCESS;
    case hung:
        std::fputs("Chimeforge: it is running already, but does not answer\n", stderr);
        return EXIT_FAILURE;
    }

    tessel::Properties properties(app::alternative_skin, tessel::Form::get_screen_size());
    bool alternative_rejected = false;
    if (!app::is_fitting(properties)) {
        // Must be asked before the default skin is loaded into the same object. An alternative
        // that is not even valid is passed over without a warning.
        alternative_rejected = properties.is_valid();
        properties.load_skin(app::default_skin, tessel::Form::get_screen_size());
    }
    if (!app::is_fitting(properties)) {
        app::warn_of_missing_skin(nullptr);
        return EXIT_FAILURE;
    }
    app::load_language_or_english(properties, app::Settings::load().language_file);

    app::FormMain form(nullptr, properties);
    application.release_instance_mutex();
    form.load_settings();
    if (alternative_rejected) app::warn_of_rejected_skin(&form);

    form.do_modal();
    form.save_settings();
    return EXIT_SUCCESS;
}
