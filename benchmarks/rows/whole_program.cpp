// The real executable on a virtual screen: its start, its memory, its use of the processor and
// how soon it answers.

#include "benchmarks/row.h"
#include "platform/closer.h"
#include "tests/support/test_program.h"

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Last, because of its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void wait_until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(200us);
    }
}

/// Whether the mark of one of the four steps is lit in a 480x640 window in the screen's middle.
bool is_step_lit(int step) {
    static const std::unique_ptr<Display, platform::Closer<XCloseDisplay>> display(
        XOpenDisplay(nullptr));
    if (!display) throw std::runtime_error("these rows need scripts/virtual-screen");
    Screen* screen = DefaultScreenOfDisplay(display.get());
    XImage* image =
        XGetImage(display.get(), screen->root, (screen->width - 480) / 2 + 120 * step - 110,
                  (screen->height - 640) / 2 + 54, 1, 1, AllPlanes, ZPixmap);
    const bool is_lit = (XGetPixel(image, 0, 0) & 0xFFFFFF) == 0xFFB020;
    XDestroyImage(image);
    return is_lit;
}

bool is_painted() {
    return is_step_lit(1);
}

/// A running program whose window has been painted.
class Process {
public:
    explicit Process(std::string executable) {
        char* const arguments[] = {executable.data(), nullptr};
        if (posix_spawn(&pid_, arguments[0], nullptr, nullptr, arguments, environ) != 0)
            throw std::runtime_error("cannot start " + executable);
        wait_until(is_painted);
    }

    ~Process() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        wait_until([] { return !is_painted(); });
    }

    /// Of one core, over the next ten seconds.
    double processor_percent() const {
        const double before = processor_seconds();
        const double taken = wall_milliseconds([] { std::this_thread::sleep_for(10s); }) / 1000;
        return 100 * (processor_seconds() - before) / taken;
    }

    double peak_megabytes() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        double kilobytes = 0;
        for (std::string word; status >> word;)
            if (word == "VmHWM:") status >> kilobytes;
        return kilobytes / 1024;
    }

private:
    double processor_seconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(pid_, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
    }

    pid_t pid_ = 0;
};

/// A copy of the program, with a store whose My Documents holds one MP3 of that many minutes.
class Installation {
public:
    explicit Installation(int minutes) {
        test::install_product_data(folder_.path());
        fs::copy(fs::path(PRODUCT_DIR) / "Chimeforge", folder_.path());
        fs::create_directories(store() / "My Documents");
        test::run_command(
            "cd " + test::shell_word(store()) +
            " && sox -R -n -r 44100 -b 16 -c 2 -t wav - synth 10 pinknoise 2>/dev/null"
            " | lame --quiet -t -b 192 - piece && for i in $(seq " +
            std::to_string(6 * minutes) + "); do cat piece; done >'My Documents/a.mp3'");
        setenv("CHIMEFORGE_STORE", store().c_str(), true);
        setenv("CHIMEFORGE_CARD", store().c_str(), true);
        // Takes the sound as a card would, on a thread of its own.
        setenv("SDL_AUDIODRIVER", "dummy", true);
    }

    fs::path executable() const { return folder_.path() / "Chimeforge"; }
    fs::path store() const { return folder_.path() / "store"; }

private:
    test::TemporaryFolder folder_;
};

void press(const std::string& keys) {
    test::run_command("xdotool key " + keys);
}

void play_the_song() {
    press("Return Down Return");
    std::this_thread::sleep_for(2s);
}

Result start_up() {
    const Installation installation(1);
    const auto start_of = [](const std::string& executable) {
        return [executable] {
            std::optional<Process> process;
            return wall_milliseconds([&] { process.emplace(executable); });
        };
    };
    const auto best = best_of(25, {start_of(installation.executable()), start_of(EMPTY_WINDOW)});
    return {best[0], best[1]};
}

Result memory_for_an_hour() {
    const Installation installation(60);
    const Process program(installation.executable());
    // Marks set before the playing begins stand for all of the file. Then Play, and Assign.
    press("Return Down Return Return Return Return");
    std::this_thread::sleep_for(3s);
    press("F1");
    wait_until([&] {
        return test::read_file(installation.store() / "Windows/registry.reg").find("Sound") !=
               std::string::npos;
    });
    return {program.peak_megabytes()};
}

/// From a press of the keys, which end with Esc, just after the playing has begun, until the list
/// shows.
double wait_for_an_answer(const std::string& make_song, const std::string& keys) {
    const Installation installation(1);
    test::run_command("cd " + test::shell_word(installation.store() / "My Documents") +
                      " && rm a.mp3 && " + make_song);
    const Process program(installation.executable());
    press("Return Down Return");
    wait_until([] { return is_step_lit(2); });
    std::this_thread::sleep_for(1s);
    return wall_milliseconds([&] {
        press(keys);
        wait_until([] { return !is_step_lit(2); });
    });
}

Result worst_wait() {
    const auto unfinished = [](const std::string& name) {
        return "ffmpeg -v error -f lavfi -i sine=d=1 " + name + " && truncate -s 1900M " + name;
    };
    const fs::path pages = FINDINGS_DIR "/audio/vorbis-pages-without-samples.ogg";
    double worst = 0;
    for (const std::string& song :
         {"cp " + test::shell_word(pages) + " .", unfinished("a.ogg"), unfinished("a.mp3")}) {
        // Opening and reading, then a seek, which lands in the zeros.
        for (const char* keys : {"Escape", "Right Escape"})
            worst = std::max(worst, wait_for_an_answer(song, keys));
    }
    return {worst};
}

Result processor_use(void (*prepare)()) {
    const Installation installation(1);
    const Process program(installation.executable());
    prepare();
    return {program.processor_percent()};
}

const bool added = [] {
    add_row({.what = "start to the first painted file list",
             .against = "an empty SDL window",
             .limit = 1.5,
             .run = start_up});
    add_row({.what =
                 "worst wait for a key, opening or seeking: Ogg pages without samples, Ogg and MP3 "
                 "with 1.9 GB of zeros",
             .limit = 1000,
             .run = worst_wait});
    add_row({.what = "peak memory, playing and cutting a one-hour MP3",
             .unit = "MB",
             .limit = 40,
             .run = memory_for_an_hour});
    add_row({.what = "processor use, idle", .unit = "%", .limit = 1, .run = [] {
                 return processor_use([] {});
             }});
    return add_row({.what = "processor use, playing an MP3", .unit = "%", .limit = 5, .run = [] {
                        return processor_use(play_the_song);
                    }});
}();

} // namespace
} // namespace bench
