/*
 * Builds small skins from source text and asks `Properties` for their values on simulated devices.
 * The device's kind and screen decide the work area, the scale and which variant of a form
 * applies, so a `TestDevice` is set up before the skin is read. Lookups that a skin cannot answer
 * end the process with a message, which is tested through exit tests; language files replace texts
 * and notify observers.
 */
#include "gui/skin/platform_services.h"
#include "gui/skin/properties.h"
#include "tests/support/test_device.h"
#include "tests/support/test_skin.h"

#include <gmock/gmock.h>

namespace tessel {
namespace {

using test::DeviceKind;
using testing::ExitedWithCode;

TEST(WorkArea, IsTheScreenWithoutTheBarsOfItsKindAndWidth) {
    const struct {
        DeviceKind kind;
        platform::SIZE screen;
        int bar;
        bool soft_keys;
    } cases[] = {
        {DeviceKind::smartphone, {176, 220}, 20, true},
        {DeviceKind::smartphone, {320, 240}, 0, true},
        {DeviceKind::pocket_pc, {640, 480}, 52, true},
        {DeviceKind::pocket_pc_classic, {240, 320}, 26, false},
    };
    for (const auto& [kind, screen, bar, soft_keys] : cases) {
        // `get_workarea` and `uses_soft_keys` take no device, so this object has to exist while
        // they are called.
        const test::TestDevice device(kind, screen);
        const WorkArea area = get_workarea(InputPanel::avoid);
        EXPECT_EQ(area.origin, (Point{0, bar}));
        // A bar is taken off at the top and at the bottom: 220 - 2 * 20 leaves 180. The classic
        // device loses both too, although it has no soft keys.
        EXPECT_EQ(area.size, (Point{screen.cx, screen.cy - 2 * bar}));
        EXPECT_EQ(uses_soft_keys(), soft_keys);
    }
}

TEST(Properties, MatchesDeviceAndScreenAndChoosesTheScale) {
    test::TestDevice device(DeviceKind::smartphone);
    const std::string two_screens = R"(<screen size="240 320"/> <screen size="176 220"/>)";
    const struct {
        std::string devices, screens;
        Point screen;
        bool suits;
        // `scale` is expected even where the skin does not suit. 528 by 660 is exactly three times
        // 176 by 220. 540 by 960 is a multiple of neither screen, yet gives 3, as often as 176 by
        // 220 fits into it. A listed size of "0 0" suits 480 by 640 at scale 1, where the other
        // two alone give 2.
        int scale;
    } cases[] = {
        {"", two_screens, {480, 640}, true, 2},
        {"SP", two_screens, {528, 660}, true, 3},
        {"P", two_screens, {480, 640}, false, 2},
        {"", two_screens, {240, 400}, false, 1},
        {"", two_screens, {540, 960}, false, 3},
        {"", two_screens, {0, 0}, true, 1},
        {"", R"(<screen size="0 0"/>)" + two_screens, {480, 640}, true, 1},
    };
    for (const auto& [devices, screens, screen, suits, scale] : cases) {
        const Properties skin(
            test::build_skin(device.storage(), "<skin version='v' devices='" + devices + "'>" +
                                                   screens +
                                                   "<kind name='K'><int N='1'/></kind></skin>"),
            screen);
        EXPECT_EQ(skin.check_version(u"v", screen), suits);
        EXPECT_EQ(skin.check_version(u"", screen), suits);
        // Versions are compared with regard to case.
        EXPECT_FALSE(skin.check_version(u"V", screen));
        // The skin stores 1, so `get_int` returns the scale itself.
        EXPECT_EQ(skin.get_int(u"", u"K", u"N", 0), scale);
    }
}

TEST(Properties, TakesTheWidestThenTallestVariantThatFits) {
    test::TestDevice device(DeviceKind::pocket_pc, {240, 320});
    // The work area is 240 by 268, that is 320 less two bars of 26. A.high fits but is narrower,
    // A.low is as wide as A.best but lower, A.over is one pixel too tall, and A.phone is meant for
    // another kind of device.
    const Properties skin(test::build_skin(device.storage(), R"(
        <form name="A">       <int N="1"/> </form>
        <form name="A.high">  <int N="2"/> <point Size="200 268"/> </form>
        <form name="A.low">   <int N="3"/> <point Size="240 100"/> </form>
        <form name="A.best">  <int N="4"/> <point Size="240 200"/> </form>
        <form name="A.over">  <int N="5"/> <point Size="240 269"/> </form>
        <form name="A.phone"> <int N="6"/> <point Size="240 268"/> <string Devices="S"/> </form>
        <form name="B">       <int N="7"/> <point Size="240 268"/> </form>
        <form name="B.full">  <int N="8" Fullscreen="1"/> <point Size="240 320"/> </form>)"),
                          {240, 320});
    EXPECT_EQ(skin.get_form_int(u"A", u"N", 0), 4);
    // A fullscreen form is measured against the whole screen, so a height of 320 fits and beats
    // 268.
    EXPECT_EQ(skin.get_form_int(u"B", u"N", 0), 8);
}

TEST(Properties, ReportsWhatTheSkinLacks) {
    test::TestDevice device;
    const Properties skin(test::build_skin(device.storage(), R"(
        <form name="Big"> <point Size="999 9"/> </form>
        <form name="Form"> <picture Background="#123456"/> </form>)"),
                          {240, 320});

    EXPECT_EQ(skin.get_int(u"", u"", u"N", 7), 7);
    // Exit tests run the statement in a child process, so this test goes on after it. The dots in
    // the patterns stand for the quotation marks.
    EXPECT_EXIT(skin.get_int(u"Form", u"c", u"N", 0), ExitedWithCode(1),
                "form .Form. has no control .c.");
    EXPECT_EXIT(skin.get_int(u"", u"K", u"N", 0), ExitedWithCode(1), "has no kind .K.");
    // Big is in the skin, but 999 is wider than the work area's 240, so it counts as absent and
    // the message lists it with its size.
    EXPECT_EXIT(skin.get_control_count(u"Big"), ExitedWithCode(1),
                "has no form .Big. for workarea_size=240 268. list of all forms:\n"
                "-Form\n.Big Size=999 9 Devices= good_for_device\n");

    // The first skin still holds the picture, so the second needs a path of its own.
    device.storage().write(u"\\bare.skin", device.storage().read(skin.get_skin_file()));
    // The copy consists of the skin's bytes alone, without its picture. That makes it invalid, and
    // asking it for a value before `check_version` ends the process.
    const Properties without_pictures(u"\\bare.skin", {240, 320});
    EXPECT_FALSE(without_pictures.is_valid());
    EXPECT_EXIT(without_pictures.get_int(u"", u"", u"N", 0), ExitedWithCode(1),
                "was invalid, but no check_version performed");
}

TEST(Properties, TranslatesTheSkinsTextsAndTellsObserversOfANewLanguage) {
    // Declared before `skin`, the observer is destroyed after it.
    struct Counter : Properties::Observer {
        void on_properties_changed() override { ++changes; }
        int changes = 0;
    } counter;
    test::TestDevice device;
    device.storage().write(u"\\de.lng", "Save Sichern\nHAND Hand");
    Properties skin(test::build_skin(device.storage(),
                                     R"(<kind name="K"> <string A="Save" B="HAND"/> </kind>)"),
                    {240, 320});
    skin.add_observer(counter);

    EXPECT_TRUE(skin.load_language(u"\\de.lng"));
    // A missing language file neither notifies the observer nor discards the texts loaded before.
    EXPECT_FALSE(skin.load_language(u"\\missing.lng"));
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(skin.get_string(u"", u"K", u"A", {}), u"Sichern");
    // The caller's default comes back as given, although "Save" has a translation.
    EXPECT_EQ(skin.get_string(u"", u"K", u"Missing", u"Save"), u"Save");
    // HAND has a translation as well, so the cursor is found only if its name is looked up
    // untranslated.
    EXPECT_NE(skin.get_cursor(u"", u"K", u"B", {}), Cursor());
}

} // namespace
} // namespace tessel
