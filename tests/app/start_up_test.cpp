/*
 * Checks what the program does at its start and shortly after: which skin it takes, which language
 * it shows, and how it copes with files that are missing or damaged. A test prepares the storage,
 * queues steps and then runs the program. Several tests run it more than once on the same storage,
 * so what one run leaves in the settings is what the next one finds. The steps look at the
 * controls and message boxes while the program is running; its exit code is known after the run.
 */
#include "app/settings.h"
#include "app/skins.h"
#include "gui/controls/frame.h"
#include "tests/support/test_program.h"
#include "tests/support/test_skin.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace platform;
using test::TestProgram;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The same text serves for a missing default skin at the start and for the missing skin of the
// about form.
constexpr std::u16string_view missing_skin_warning =
    u"Default skin not found or it is incompatible with this version of Chimeforge";

struct StartUp : testing::Test {
    /// The least that serves as a skin. Its main form needs a screen that is upright.
    void install_alternative_skin(const std::string& version, const std::string& screens = "") {
        // The four panels share one style, whose template is the form with the controls of the
        // steps. The version decides whether the program accepts the skin, and the screens
        // element, when given, states which screens it is for.
        test::build_skin(storage, "<skin version='" + version + "'>" + screens + R"(
            <style name="Step"> <string FormTemplate="Steps"/> </style>
            <form name="FormMain">
              <point Size="240 260"/>
              <control name="MenuMain"/> <control name="pbPosition"/>
              <control name="panelFile" style="Step"/> <control name="panelStart" style="Step"/>
              <control name="panelFinish" style="Step"/> <control name="panelSave" style="Step"/>
            </form>
            <kind name="OwnThumb"/> <kind name="OwnBar"> <string KindTrack="OwnThumb"/> </kind>
            <form name="Steps">
              <control name="lstFiles"> <string KindScroll="OwnBar" KindHScroll="OwnBar"/> </control>
              <control name="frmFolder"/> <control name="btnStart"/>
              <control name="btnFinish"/> <control name="chkPlay"/> <control name="btnReedit"/>
              <control name="btnSave"/> <control name="btnAssign"/> <control name="btnExit"/>
            </form>
            <form name="FormConverting"/> <form name="FormReport"/> </skin>)",
                         alternative_skin);
    }

    /// A step that checks the skin in use and the message box on show.
    auto uses(std::u16string_view skin, std::optional<std::u16string_view> warning = {}) {
        // Without a warning the second check demands that no message box is open. The step keeps
        // views of both texts, so they must outlive the run, as constants do.
        return [=, this] {
            EXPECT_EQ(TestProgram::control(u"lstFiles").get_properties().get_skin_file(), skin);
            EXPECT_EQ(program.message_box_text(), warning);
        };
    }

    static std::u16string text_of(std::u16string_view frame) {
        return TestProgram::get<tessel::ControlFrame>(frame).get_text();
    }

    // The two references below are bound to parts of the program, so it has to be declared before
    // them.
    TestProgram program;
    test::TestStorage& storage = program.storage();
    test::Script& user = program.user();
};

TEST_F(StartUp, PrefersAFittingAlternativeSkinAndWarnsOfOneThatDoesNotFit) {
    user.then(uses(default_skin));
    program.run();

    install_alternative_skin("Chimeforge_1.00");
    user.then(uses(alternative_skin));
    program.run();

    install_alternative_skin("Chimeforge_0.99");
    user.then(
        uses(default_skin, u"Alternative skin is incompatible with this version of Chimeforge"));
    user.tap_ok().then(uses(default_skin));
    EXPECT_EQ(program.run(), 0);
}

// The controls of the steps are given here as kinds of their own instead of through a template,
// and that has to be enough.
TEST_F(StartUp, AcceptsASkinWhosePanelsHaveNoTemplates) {
    std::string source = "<skin version='Chimeforge_1.00'> <form name='FormMain'>";
    for (const std::string name :
         {"MenuMain", "pbPosition", "panelFile", "panelStart", "panelFinish", "panelSave"})
        source += "<control name='" + name + "'/>";
    source += "</form> <form name='FormConverting'/> <form name='FormReport'/>";
    for (const std::string name : {"frmFolder", "lstFiles", "btnStart", "btnFinish", "chkPlay",
                                   "btnReedit", "btnSave", "btnAssign", "btnExit"})
        source += "<kind name='" + name + "'/>";
    test::build_skin(storage, source + "</skin>", alternative_skin);

    user.then(uses(alternative_skin));
    program.run();
}

// With no skin to fall back on, the program shows the message, ends with 1 and writes no settings.
TEST_F(StartUp, FailsWithoutAUsableSkin) {
    storage.write(default_skin, "damaged");
    user.then([&] { EXPECT_EQ(program.message_box_text(), missing_skin_warning); }).tap_ok();
    EXPECT_EQ(program.run(), 1);
    EXPECT_EQ(storage.read(u"%app_path%/Settings.xml"), "");
}

TEST_F(StartUp, ARotationThatTheAlternativeSkinDoesNotFitFallsBackToTheDefault) {
    // The first says that it does not fit; the second only has no form that does.
    for (const char* screens : {"<screen size='240 320'/>", ""}) {
        // The skin is rebuilt before each run, because the two cases differ in what it says of
        // screens.
        install_alternative_skin("Chimeforge_1.00", screens);
        user.rotate().then(uses(default_skin));
        user.then([] {
            // The size belongs to the layout for the turned screen, which shows that the default
            // skin was not just loaded but laid out anew.
            EXPECT_EQ(TestProgram::control(u"panelFile").get_size(), (tessel::Point{320, 188}));
        });
        // The fallback lasts as long as the orientation does: turned back, the program takes the
        // alternative skin again, without a warning.
        user.rotate().then(uses(alternative_skin));
        EXPECT_EQ(program.run(), 0);
    }
}

TEST_F(StartUp, AChosenLanguageShowsAtOnceAndIsRemembered) {
    user.right_soft_key().then([&] {
        EXPECT_THAT(program.popup_captions(), ElementsAre(u"Language", u"-", u"About", u"Exit"));
    });
    user.choose(u"Language").then([&] {
        // The languages come from the files present, so their order is left open.
        EXPECT_THAT(program.popup_captions(),
                    UnorderedElementsAre(u"English", u"Deutsch", u"Русский"));
        // The submenu opened last, so it is the last of the popups. Its one check mark stands at
        // the language in use.
        const PopupView languages = program.shell().popups.back();
        for (const MenuRowView& row : languages.rows)
            EXPECT_EQ(row.checked, row.caption == u"English");
    });
    // The bar, a frame and the stored settings are all checked while the program still runs, so
    // the language must be saved when it is chosen and not at the end.
    user.choose(u"Русский").then([&] {
        EXPECT_THAT(program.bar_captions(), ElementsAre(u"Выбрать", u"Меню"));
        EXPECT_EQ(text_of(u"frmFolder"), u"Моё устройство");
        EXPECT_EQ(Settings::load().language_file, u"%app_path%/Русский.lng");
    });
    program.run();

    // The second run finds its menu by the Russian captions, which works only if the language was
    // read back from the settings.
    user.choose(u"Меню").choose(u"О программе").then([] {
        EXPECT_EQ(text_of(u"frmPurpose"), u"Рингтоны из вашей музыки");
    });
    user.left_soft_key().then([] { EXPECT_EQ(TestProgram::form(), u"FormMain"); });
    program.run();
}

TEST_F(StartUp, WithoutLanguageFilesEveryTextIsItsKeyAndTheMenuOffersNone) {
    for (const auto* file : {u"%app_path%/English.lng", u"%app_path%/Deutsch.lng"})
        remove(storage.host_path(file));
    user.then([&] { EXPECT_THAT(program.bar_captions(), ElementsAre(u":)", u":)")); });
    user.right_soft_key().then(
        [&] { EXPECT_THAT(program.popup_captions(), ElementsAre(u"Menu_About", u"Menu_Exit")); });
    // The entry is found by its key, which is what the menu shows. It ends the program, so the
    // script does not run out.
    user.choose(u"Menu_Exit");
    program.run();
    EXPECT_FALSE(user.ran_out());
}

TEST_F(StartUp, AboutWithoutItsSkinWarnsAndTheProgramGoesOn) {
    // The about form has a skin file of its own, so its loss goes unnoticed until the form is
    // asked for.
    remove(storage.host_path(dialog_skin));
    // The list is still there with the default skin behind the warning, and the program later ends
    // with 0.
    user.choose(u"Menu").choose(u"About").then(uses(default_skin, missing_skin_warning));
    user.tap_ok().then(uses(default_skin));
    EXPECT_EQ(program.run(), 0);
}

TEST_F(StartUp, DamagedSettingsAreReplacedByTheDefaults) {
    // The texts are empty, broken off, of a foreign root, and well formed but naming a language
    // file and a folder that do not exist.
    for (const char* damaged : {"", "<Settings><General", "<Other/>",
                                "<Settings><General Language='gone.lng'/><Filelist "
                                "CurrentFolder='\\gone'/><X/></Settings>"}) {
        storage.write(u"%app_path%/Settings.xml", damaged);
        // No steps are queued: starting and ending is enough to write the settings anew.
        program.run();
        // The comparison is exact, so it also fixes the order of the elements and the indentation.
        EXPECT_EQ(storage.read(u"%app_path%/Settings.xml"), R"(<Settings>
  <General Language="%app_path%/English.lng" />
  <Filelist CurrentFolder="/" SelectedPath="\My Documents" />
</Settings>
)");
    }
}

} // namespace
} // namespace app
