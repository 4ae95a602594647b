/*
 * Feeds the program random keys, taps, pen strokes, pauses and rotations until a budget of events
 * is spent. Each act() queues one random action and then itself, so the next choice is made
 * against the screen as it is by then. When the program ends, the script keeps its remaining
 * steps, and the test runs the program again to carry on. Seed and number of events can be set
 * through environment variables.
 */
#include "tests/support/test_audio.h"
#include "tests/support/test_program.h"

#include <gmock/gmock.h>
#include <random>
#include <set>

namespace app {
namespace {

using namespace platform;
using test::TestProgram;

int setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    // The fallback is for an unset variable; text that is not a number makes std::stoi throw.
    return value ? std::stoi(value) : fallback;
}

/// Works the program at random, and starts it again whenever it ends. A crash, a hang, a fatal
/// error or a sanitizer's report is the failure.
struct RandomUser : testing::TestWithParam<DeviceKind> {
    // From 0 to limit - 1; the limit must be above zero.
    int below(int limit) { return static_cast<int>(random() % limit); }

    POINT any_point() {
        // Asked each time, because a rotation changes the screen's size.
        const tessel::Point screen = tessel::get_screen_size();
        return {below(screen.x), below(screen.y)};
    }

    int any_key() {
        // Repeated keys are likelier: Return and Down each have 3 chances in 18, the others 1.
        constexpr int keys[] = {VK_RETURN, VK_RETURN, VK_RETURN, VK_DOWN, VK_DOWN,   VK_DOWN,
                                VK_UP,     VK_LEFT,   VK_RIGHT,  VK_TAB,  VK_TSOFT1, VK_TSOFT2,
                                VK_TBACK,  VK_HOME,   VK_END,    VK_NEXT, VK_APPS,   VK_SHIFT};
        return keys[below(std::size(keys))];
    }

    void act() {
        // Queues nothing more, which lets the script run out.
        if (events_left == 0) return;
        --events_left;
        forms_seen.insert(tessel::Form::get_live_forms().back()->get_skin_form());

        // Of the 24 numbers, 15 to 23 fall to the default, so 9 in 24 actions are key presses.
        switch (below(24)) {
        case 0: user.rotate(); break;
        case 1: user.hold(any_key()); break;
        case 2: user.release(any_key()); break;
        case 3: user.pen_down(any_point()); break;
        case 4: user.pen_move(any_point()); break;
        case 5: user.pen_up(any_point()); break;
        case 6: user.double_tap(any_point()); break;
        case 7: user.type(u"a "); break;
        case 8:
        case 9:
        case 10: user.tap(any_point()); break;
        case 11:
        case 12: user.wait(Milliseconds(below(120))); break;
        case 13:
        case 14: user.wait(Milliseconds(below(1500))); break;
        default: user.press(any_key());
        }
        user.then([this] { act(); });
    }

    TestProgram program{GetParam()};
    test::Script& user = program.user();
    std::mt19937 random{static_cast<unsigned>(setting("RANDOM_USER_SEED", 1))};
    int events_left = setting("RANDOM_USER_EVENTS", 2000);
    std::set<std::u16string> forms_seen;
};

TEST_P(RandomUser, CannotBreakTheProgram) {
    using namespace test::encodings;
    std::u16string name = u"a.mp3";
    for (const test::Encoding& encoding : {pcm_8, adpcm, gsm, mp3_vbr, vorbis, musepack}) {
        const std::string file = test::encode_sweep(encoding, 2);
        // Songs in the root too, where the user often ends up.
        program.storage().write(u"\\" + name, file);
        program.storage().write(u"\\Storage Card\\cut off " + name,
                                file.substr(0, file.size() / 3));
        // Moves on to the next letter, so the six encodings become a.mp3 to f.mp3, whatever they
        // really contain.
        ++name.front();
    }
    program.host().sound().stop_recording();

    user.then([this] { act(); });
    while (!user.ran_out())
        ASSERT_EQ(program.run(), 0);

    EXPECT_EQ(events_left, 0);
    // Guards against a run that passes without getting anywhere: the user must have reached a
    // conversion and a report.
    EXPECT_THAT(forms_seen, testing::IsSupersetOf({u"FormConverting", u"FormReport"}));
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomUser, testing::ValuesIn(test::all_device_kinds));

} // namespace
} // namespace app
