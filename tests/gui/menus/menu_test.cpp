#include "gui/controls/panel.h"
#include "gui/menus/menu_main.h"
#include "gui/menus/menu_main_button.h"
#include "tests/gui/stage.h"

#include <gmock/gmock.h>

#include <list>

namespace test {
namespace {

using namespace platform;
using namespace tessel;

const std::string skin = form_source("Main", control_source("panel", "0 0")) + form_source("Box");

/// A form with a bar, whose sub-menus all hold Language (English, Deutsch), About and Exit.
class MenuForm : public TestForm {
public:
    explicit MenuForm(Stage& stage, Form* owner = nullptr)
        : TestForm(stage, owner ? u"Box" : u"Main", owner) {
        menu_filler = [](MenuEntry& menu) {
            MenuEntry& language = menu.children.emplace_back(u"Language", u"Language");
            language.children.emplace_back(u"en", u"English").checked = true;
            language.children.emplace_back(u"de", u"Deutsch").shortcut_text = std::u16string(u"D");
            menu.mark_last_separator();
            menu.children.emplace_back(u"About", u"About").enabled = false;
            menu.children.emplace_back(u"Exit", u"Exit");
            menu.mark_last_separator();
        };
    }

    MenuMainButton& add(std::u16string_view id, std::u16string_view item_id, int order = 0) {
        return buttons_.emplace_back(*this, id, id, order, item_id);
    }

    void add_menu(std::u16string_view id, std::u16string_view item_id) {
        menus_.emplace_back(*this, id, id, 0, item_id);
    }

private:
    ControlMenuMain bar_{*this, u"bar", ControlMode::no_skin};
    std::list<MenuMainButton> buttons_;
    std::list<MenuMainSubMenu> menus_;
};

class Bar : public testing::TestWithParam<DeviceKind> {
protected:
    Script& expect_popup(Captions expected) {
        return stage.user().then([this, expected = std::move(expected)] {
            EXPECT_EQ(stage.popup_captions(), expected);
        });
    }

    Stage stage{skin, GetParam()};
    MenuForm form{stage};
};

class SoftKeys : public Bar {};

INSTANTIATE_TEST_SUITE_P(, Bar, testing::ValuesIn(all_device_kinds));
INSTANTIATE_TEST_SUITE_P(, SoftKeys,
                         testing::Values(DeviceKind::pocket_pc, DeviceKind::smartphone));

TEST_P(Bar, AnItemSendsItsIdUnlessItIsDisabled) {
    MenuMainButton& select = form.add(u"Select", left_softkey_item);
    stage.user().choose(u"Select").left_soft_key().right_soft_key().run();
    EXPECT_EQ(form.take_events(), (Events{"command Select", "command Select"}));

    select.set_enabled(false);
    form.reset_back_buffer();
    stage.user().choose(u"Select").left_soft_key().run();
    EXPECT_EQ(form.take_events(), Events{});
}

TEST_P(Bar, ASubMenuIsFilledEachTimeItOpens) {
    form.add_menu(u"Options", right_softkey_item);
    stage.user().choose(u"Options");
    expect_popup({u"Language", u"-", u"About", u"Exit"}).choose(u"Language").then([&] {
        const std::vector<PopupView> popups = stage.shell().popups;
        EXPECT_FALSE(popups.at(0).rows.at(2).enabled);
        EXPECT_TRUE(popups.at(1).rows.at(0).checked);
        EXPECT_EQ(popups.at(1).rows.at(1).shortcut, u"D");
    });
    stage.user()
        .choose(u"Deutsch")
        .choose(u"Options")
        .back()
        .choose(u"Options")
        .choose(u"Exit")
        .run();
    EXPECT_EQ(form.take_events(), (Events{"command de", "command Exit"}));

    form.menu_filler = [](MenuEntry& menu) {
        menu.children.emplace_back(u"1", u"One");
        menu.children.emplace_back(u"2", u"Two");
    };
    stage.user().choose(u"Options").choose(u"Two").run();
    EXPECT_EQ(form.take_events(), Events{"command 2"});
}

TEST_P(Bar, APanelTakesItsItemsAlongEvenFromTheirOwnHandler) {
    ControlPanel panel(form, u"panel");
    const std::u16string id = u"A command too long for a string's own room";
    const MenuMainButton inner(*panel.get_container(), id, u"Next", 0, left_softkey_item);
    form.handler = [&](const std::string&) {
        panel.set_visible(false);
        stage.pump();
    };
    stage.user().choose(u"Next").run();
    EXPECT_EQ(form.take_events().size(), 1u);
    EXPECT_THAT(stage.bar_captions(), testing::Each(u""));

    panel.set_visible(true);
    stage.pump();
    EXPECT_THAT(stage.bar_captions(), testing::Contains(u"Next"));
}

TEST_P(Bar, ItsResourcesComeBackWhenItsFormGoes) {
    for (int time = 0; time < 8; ++time) {
        MenuForm box(stage, &form);
        box.add(u"Inner", left_softkey_item);
        stage.user().choose(u"Inner").run();
        EXPECT_EQ(box.take_events(), Events{"command Inner"});
    }
}

TEST_P(SoftKeys, SeveralItemsShareAKeyInTheirOrder) {
    form.add(u"Second", left_softkey_item);
    form.add(u"Third", left_softkey_item);
    form.add(u"First", left_softkey_item, -1);
    form.add(u"Tab", tab_item);
    form.add(u"Cancel", right_softkey_item);
    form.add_menu(u"More", u"");
    stage.pump();
    EXPECT_EQ(stage.bar_captions(), (Captions{u"Action", u"Menu"}));

    stage.user().left_soft_key();
    expect_popup({u"First", u"Second", u"Third"}).press(VK_DOWN).back().right_soft_key();
    expect_popup({u"More", u"Cancel", u"-", u"Tab"}).choose(u"More").choose(u"Exit").run();
    EXPECT_EQ(form.take_events(), Events{"command Exit"});
}

TEST(Toolbar, HasAButtonForEachItem) {
    Stage stage(skin, DeviceKind::pocket_pc_classic);
    MenuForm form(stage);
    form.add(u"&Last", left_softkey_item, 1);
    form.add(u"First", left_softkey_item);
    form.add_menu(u"Options", right_softkey_item);
    stage.pump();
    EXPECT_EQ(stage.bar_captions(), (Captions{u"First", u"Options", u"Last"}));
    stage.user().choose(u"Last").run();
    EXPECT_EQ(form.take_events(), Events{"command &Last"});
}

TEST(BackKey, LeavesTheProgramOnlyWhenAMainFormHasNoUseForIt) {
    struct BackForm : MenuForm {
        using MenuForm::MenuForm;
        bool on_key_down(Key key) override {
            keys.push_back(key);
            return key == wanted;
        }
        Key wanted = Key::none;
        std::vector<Key> keys;
    };
    Stage stage(skin, DeviceKind::smartphone);
    BackForm main(stage);
    main.wanted = Key::escape;
    stage.user().back().run();
    EXPECT_EQ(main.keys, (std::vector{Key::escape, Key::back}));
    {
        const BackForm box(stage, &main);
        stage.user().back().run();
        EXPECT_EQ(box.keys.size(), 2u);
    }
    main.wanted = Key::none;
    stage.user().hold(VK_TBACK).run();
    EXPECT_TRUE(stage.host().is_in_front());
    stage.user().release(VK_TBACK).run();
    EXPECT_FALSE(stage.host().is_in_front());
}

TEST(MenuDeathTest, ASixthBarAndAnEntryOutsideItsMenuAreFatal) {
    const auto open_six = [] {
        Stage stage(skin);
        std::list<MenuForm> forms;
        while (forms.size() < 6) {
            forms.emplace_back(stage);
            stage.pump();
        }
    };
    EXPECT_DEATH(open_six(), "Add more tolbar ids");
    EXPECT_DEATH(MenuEntry(u"", u"").children[0], "pos is invalid");
}

} // namespace
} // namespace test
