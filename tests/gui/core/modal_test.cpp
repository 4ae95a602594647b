#include "gui/controls/button.h"
#include "gui/menus/menu_main.h"
#include "gui/menus/menu_main_button.h"
#include "platform/windows/window.h"
#include "tests/gui/stage.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;
using namespace tessel;

const std::string skin =
    form_source("Main", control_source("bar", "0 0") +
                            control_source("open", "0 0", "<string Action='BUTTON_NO_MENU'/>",
                                           "Auto.Button")) +
    form_source("Box", "<point Size='100 100'/><int StartPosition='5'/>");

class Modal : public testing::TestWithParam<DeviceKind> {
protected:
    void TearDown() override { EXPECT_FALSE(stage.user().ran_out()); }

    /// A step runs while the loop waits for a message. This one lets the loop come round
    /// afterwards, as it does after a handler.
    void as_handler(const std::function<void()>& action) {
        stage.user().then([action] {
            action();
            PostThreadMessageW(GetCurrentThreadId(), WM_NULL);
        });
    }

    /// Runs a form over another, and notes the end of that with the main form.
    void run_box(Form& owner, const std::string& name, const std::function<void(Form&)>& inside) {
        TestForm box(stage, u"Box", &owner);
        as_handler([&] { inside(box); });
        box.do_modal();
        main.note(name + " closed");
    }

    Stage stage{skin, GetParam()};
    TestForm main{stage};
};

INSTANTIATE_TEST_SUITE_P(, Modal, testing::ValuesIn(all_device_kinds));

TEST_P(Modal, TheOwnerTakesNoInputUntilTheFormHasClosed) {
    main.handler = [&](const std::string&) {
        main.handler = nullptr;
        TestForm box(stage, u"Box", &main);
        box.do_modal();
    };
    stage.user().tap(main.at(5, 5)).tap(main.at(5, 5)).press(VK_RETURN).then([&] {
        EXPECT_EQ(main.take_events(), Events{"click open"});
        EXPECT_EQ(Form::get_modal_form()->get_owner(), &main);
        Form::get_modal_form()->close();
    });
    stage.user().press(VK_RETURN).then([&] {
        EXPECT_EQ(main.take_events(), Events{"click open"});
        EXPECT_EQ(Form::get_modal_form(), &main);
        EXPECT_EQ(Form::get_live_forms(), std::vector<Form*>{&main});
        main.close();
    });
    main.do_modal();
    EXPECT_EQ(Form::get_modal_form(), nullptr);
}

TEST_P(Modal, ClosingTheDesktopWindowClosesFromTheInsideOut) {
    stage.user().then([&] {
        run_box(main, "outer", [&](Form& outer) {
            run_box(outer, "inner", [&](Form& inner) {
                stage.user().request_close();
                Form::message_box(&inner, u"Caption", u"Text");
                main.note("message closed");
            });
        });
        TestForm report(stage, u"Box", &main);
        report.do_modal();
        main.note("report closed");
    });
    main.do_modal();
    EXPECT_EQ(main.take_events(),
              (Events{"message closed", "inner closed", "outer closed", "report closed"}));
}

TEST_P(Modal, EndsEvenWhenAnotherLoopHasTakenItsEndMessage) {
    as_handler([&] {
        run_box(main, "under a message box", [&](Form& box) {
            stage.user().then([&] { box.close(); }).tap_ok();
            Form::message_box(nullptr, u"Caption", u"Text");
        });
        run_box(main, "over a closed form", [&](Form&) { main.close(); });
    });
    main.do_modal();
    EXPECT_EQ(main.take_events(),
              (Events{"under a message box closed", "over a closed form closed"}));
}

TEST_P(Modal, ClosingTwiceEndsOneLoopAndTheFormCanRunAgain) {
    TestForm box(stage, u"Box", &main);
    stage.user().then([&] { box.do_modal(); }).then([&] {
        box.close();
        box.close();
    });
    stage.user().then([&] {
        EXPECT_TRUE(main.is_in_modal_loop());
        EXPECT_FALSE(IsWindowVisible(box.get_window()));
        box.do_modal();
    });
    stage.user().then([&] { EXPECT_EQ(GetForegroundWindow(), box.get_window()); }).request_close();
    main.do_modal();
}

TEST_P(Modal, AFormMayRefuseToClose) {
    struct Reluctant : TestForm {
        using TestForm::TestForm;
        bool can_close() override { return ++times_asked == 2; }
        int times_asked = 0;
    } box(stage, u"Box", &main);

    stage.user().then([&] { box.close(); }).then([&] {
        EXPECT_TRUE(IsWindowVisible(box.get_window()));
        box.close();
    });
    box.do_modal();
}

TEST_P(Modal, ASecondStartBringsTheOpenFormToTheFront) {
    run_box(main, "box", [&](Form& box) {
        const TestForm stranger(stage, u"Box");
        const std::u16string_view command_line = u"again";
        for (const std::uintptr_t kind : {1, 0}) {
            const COPYDATASTRUCT data{kind, 10, command_line.data()};
            SendMessageW(main.get_window(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
            EXPECT_EQ(GetForegroundWindow(), kind == 0 ? box.get_window() : stranger.get_window());
        }
        box.close();
    });
}

TEST_P(Modal, TheOwnersBarComesBack) {
    const ControlMenuMain bar(main, u"bar");
    const MenuMainButton item(main, u"Select", u"Select", 0, left_softkey_item);
    run_box(main, "box", [&](Form& box) {
        EXPECT_EQ(stage.bar_captions(), Captions{});
        box.close();
    });
    stage.user().choose(u"Select").run();
    EXPECT_EQ(main.take_events(), (Events{"box closed", "command Select"}));
}

} // namespace
} // namespace test
