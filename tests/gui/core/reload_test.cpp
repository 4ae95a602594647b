#include "gui/controls/auto_control.h"
#include "gui/controls/button.h"
#include "gui/controls/check_box.h"
#include "gui/controls/frame.h"
#include "gui/menus/menu_main.h"
#include "gui/menus/menu_main_button.h"
#include "tests/gui/stage.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace platform;
using namespace tessel;
using testing::Contains;

std::string auto_button(const std::string& action) {
    return control_source("button", "0 0", "<string Text='Go' Action='" + action + "'/>",
                          "Auto.Button");
}

std::string auto_panel(const std::string& name, const std::string& form) {
    return control_source(name, "0 0", "<string FormTemplate='" + form + "'/>", "Auto.Panel");
}

TEST(Reload, ANewSkinReachesEveryOpenForm) {
    const auto skin = [](const std::string& position, const std::string& color) {
        const std::string look = "<picture Normal='" + color + "'/>";
        return form_source("Main", control_source("own", position, look)) +
               form_source("Box", "<point Size='50 50'/><int StartPosition='5'/>" +
                                      control_source("made", position, look, "Auto.Frame"));
    };
    Stage stage(skin("0 0", "#FF0000"));
    TestForm main(stage);
    const ControlButton own(main, u"own");
    const TestForm box(stage, u"Box", &main);
    EXPECT_EQ(create_auto_control(u"Auto.Clock", main, u"own", ControlMode::by_id), nullptr);
    stage.pump();

    stage.load_skin(skin("30 30", "#00FF00"));
    stage.pump();
    for (const Form* form : Form::get_live_forms()) {
        EXPECT_EQ(stage.pixel(*form, {5, 5}), black);
        EXPECT_EQ(stage.pixel(*form, {35, 35}), green);
    }
}

TEST(Reload, ANewLanguageReachesTextsTitleAndBar) {
    for (const DeviceKind kind : all_device_kinds) {
        Stage stage(form_source("Main", control_source("bar", "0 0") + auto_button("CAPTION") +
                                            control_source("play", "0 0", R"(
            <string Text="Play" CheckedText="Stop" Action="BUTTON_NO_MENU"/>)")),
                    kind);
        TestForm form(stage);
        const ControlMenuMain bar(form, u"bar");
        const MenuMainButton item(form, u"Select", u":)", 0, left_softkey_item);
        ControlCheckBox play(form, u"play");
        play.set_checked(true);
        stage.pump();
        EXPECT_THAT(stage.bar_captions(), Contains(u":)"));

        stage.storage().write(u"\\Deutsch.lng", "Go Los\r\nSelect Auswahl\r\nStop Halt\r\n");
        ASSERT_TRUE(stage.properties().load_language(u"\\Deutsch.lng"));
        stage.pump();
        EXPECT_EQ(stage.title(), u"Los");
        EXPECT_THAT(stage.bar_captions(), Contains(u"Auswahl"));
        EXPECT_EQ(play.get_text(), u"Halt");
    }
}

TEST(Reload, TextIsWrappedForTheTurnedScreen) {
    Stage stage(form_source("Main", "<point Size='200 100'/><int StartPosition='3'/>" +
                                        control_source("text", "0 0", R"(
        <point Size="60 100"/> <string AnchorX="BOTH_SIDE" Text="several little words"/>
        <int Wrap="1"/> <font Normal="9 0 0 0 Tahoma"/>)")));
    TestForm form(stage);
    const ControlFrame frame(form, u"text");
    form.handler = [&](const std::string&) { stage.reload_skin(); };
    stage.user().rotate().run();
    EXPECT_EQ(frame.get_lines().size(), 1u);
    stage.user().rotate().run();
    EXPECT_EQ(frame.get_lines().size(), 2u);
}

TEST(Reload, AClickMayDestroyItsButtonAndThePanelsAroundIt) {
    using enum DeviceKind;
    const auto tap = [](Script& user) { user.tap({5, 32}); };
    const auto enter = [](Script& user) { user.press(VK_RETURN); };
    const auto soft_key = [](Script& user) { user.left_soft_key(); };
    const auto ok = [](Script& user) { user.tap_ok(); };
    const struct {
        DeviceKind kind;
        std::string action;
        void (*click)(Script&);
    } cases[] = {
        {pocket_pc, "NOTHING", tap},          {pocket_pc, "NOTHING", enter},
        {pocket_pc, "BUTTON_OK", soft_key},   {pocket_pc, "BUTTON_OK", ok},
        {pocket_pc_classic, "BUTTON_OK", ok}, {smartphone, "BUTTON_OK", soft_key},
    };
    for (const auto& c : cases) {
        Stage stage(
            form_source("Main", auto_panel("outer", "Outer") + control_source("bar", "0 0")) +
                form_source("Outer", auto_panel("inner", "Inner")) +
                form_source("Inner", auto_button(c.action)),
            c.kind);
        TestForm form(stage);
        const ControlMenuMain bar(form, u"bar");
        form.handler = [&](const std::string&) {
            stage.reload_skin();
            stage.pump();
        };
        for (int time = 0; time < 2; ++time) {
            c.click(stage.user());
            stage.pump();
        }
        EXPECT_EQ(form.take_events(), (Events{"click button", "click button"})) << c.action;
    }
}

TEST(Reload, AButtonThatGoesWhileItsMenuIsOpenIsNotClicked) {
    Stage stage(form_source("Main", control_source("bar", "0 0") + auto_button("NOTHING") +
                                        control_source("other", "0 0", "", "Auto.Button")),
                DeviceKind::smartphone);
    TestForm form(stage);
    const ControlMenuMain bar(form, u"bar");
    stage.user().right_soft_key().then([&] { stage.reload_skin(); }).choose(u"Go").run();
    EXPECT_EQ(form.take_events(), Events{});
    stage.user().right_soft_key().choose(u"Go").run();
    EXPECT_EQ(form.take_events(), Events{"click button"});
}

TEST(Reload, APanelThatHoldsItselfComesToAnEnd) {
    std::string panels;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        panels += auto_panel(name, "Main");
    Stage stage(form_source("Main", panels));
    TestForm form(stage);
    stage.reload_skin();
    stage.user().tap(form.at(5, 5)).press(VK_DOWN).run();
    EXPECT_NE(form.find_control(u"a"), nullptr);
}

TEST(FormDeathTest, AnIdOrAMenuBarTwiceIsFatal) {
    const auto with_form = [](void (*misuse)(Form&)) {
        Stage stage(form_source("Main"));
        TestForm form(stage);
        const ControlMenuMain bar(form, u"bar", ControlMode::no_skin);
        misuse(form);
    };
    EXPECT_DEATH(with_form([](Form& form) { Control(form, u"bar", ControlMode::no_skin); }),
                 "control with id \\{bar\\} already exists in container");
    EXPECT_DEATH(with_form([](Form& form) { ControlMenuMain(form, u"b", ControlMode::no_skin); }),
                 "Menu main is already exists");
}

} // namespace
} // namespace test
