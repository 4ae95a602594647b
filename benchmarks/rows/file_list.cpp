// The file list on a 480x640 screen, from the user's key to the frame that the host is handed.

#include "benchmarks/row.h"
#include "tests/support/test_program.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <random>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The program, in a folder of that many songs.
class Browser : public test::TestProgram {
public:
    explicit Browser(int songs) : TestProgram(test::DeviceKind::pocket_pc, {480, 640}) {
        // A default-constructed mt19937 has a fixed seed, so each run makes the same names.
        // Artists may repeat, but the song's number keeps the names distinct, so 10,000 songs give
        // 10,000 files.
        std::mt19937 random;
        for (int song = 0; song < songs; ++song)
            test::write_file(folder() / ("Artist " + std::to_string(random() % 500) +
                                         " - The song numbered " + std::to_string(song) + ".mp3"),
                             "");
        remember_selection(u"\\Storage Card\\Music");
    }

    std::filesystem::path folder() { return storage().card() / "Music"; }

    /// Adds steps that time those added by `act`, until the program is idle again.
    void time(const std::function<void()>& act) {
        // `act` itself is called right away and has to queue its work through user(). Work done
        // directly in it would fall outside the two clock readings, which are taken only when the
        // steps run.
        user().then([this] { started_ = Clock::now(); });
        act();
        user().then([this] {
            const std::chrono::duration<double, std::milli> taken = Clock::now() - started_;
            // Starts at infinity, so the first round replaces it: rounds of 12, 9 and 10 ms leave
            // 9.
            best_ = std::min(best_, taken.count());
        });
    }

    double best() const { return best_; }

private:
    Clock::time_point started_;
    double best_ = INFINITY;
};

Result open_a_large_folder() {
    Browser browser(10'000);
    const std::string ls = "exec ls -l " + test::shell_word(browser.folder()) + " >/dev/null";
    double reference = INFINITY;
    for (int round = 0; round < 15; ++round) {
        browser.time([&] { browser.user().press(platform::VK_RETURN); });
        // Going back lets the next round press Return on the folder again. `ls` is timed in a step
        // after the round's second clock reading, so it adds nothing to the browser's time. The
        // step refers to local variables, which must outlive run().
        browser.user().back().then([&] {
            reference = std::min(reference, wall_milliseconds([&] { test::run_command(ls); }));
        });
    }
    browser.run();
    return {browser.best(), reference};
}

Result repaint_the_file_panel() {
    constexpr int rounds = 300;
    Browser browser(100);
    // Enters the folder outside time(), so that only the repaints are measured.
    browser.user().press(platform::VK_RETURN);
    for (int round = 0; round < rounds; ++round)
        browser.time(
            [&] { browser.user().then([&] { browser.control(u"panelFile").invalidate(); }); });
    browser.run();

    const auto frame = browser.host().frame().pixels;
    std::vector<std::uint32_t> copy(frame.size());
    const auto copy_frame = [&] {
        std::ranges::copy(frame, copy.begin());
        // Nothing reads the copy, so without this the compiler could drop the copying that is
        // being timed.
        benchmark::DoNotOptimize(copy.data());
    };
    return {browser.best(), best_of(rounds, {[&] { return wall_milliseconds(copy_frame); }})[0]};
}

// Initialising this constant is what adds the rows. The second is added only if the first call
// returns true.
const bool added = add_row({.what = "opening a folder of 10,000 files",
                            .against = "`ls -l`",
                            .limit = 1.5,
                            .run = open_a_large_folder}) &&
                   add_row({.what = "repainting the 480x640 file panel",
                            .against = "copying the frame",
                            .limit = 80,
                            .run = repaint_the_file_panel});

} // namespace
} // namespace bench
