/*
 * Checks how two running copies of a program share a named mutex, see each other's windows and
 * pass data, using a real second process. FirstInstance forks a child that takes the mutex and
 * then makes its windows; LaterInstance gives this process a device and takes the same mutex after
 * it. The two find each other through the store that the fixture mounts, which the child inherits.
 * The child is therefore started after the mounts are set and before this process makes its
 * device.
 */
#include "platform/instances/internal/meeting_place.h"
#include "platform/instances/internal/packet_socket.h"
#include "platform/instances/named_mutex.h"
#include "tests/platform/recording_window.h"
#include "tests/support/test_device.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using test::RecordingWindow;
using testing::IsEmpty;

/// A real process with a device of its own. It holds the mutex until it has made a window and a
/// dialog, and writes whatever the window is sent to \received.
class FirstInstance {
public:
    enum class Mutex { released, kept };

    explicit FirstInstance(Mutex fate = Mutex::released) {
        // The pipe only tells when the child is ready: the child closes its end without writing,
        // and the parent's read then returns 0.
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        const Descriptor read_end{ends[0]};
        Descriptor write_end{ends[1]};
        process_ = fork();
        // run() never returns, so the child does not go on into the parent's test code.
        if (process_ == 0) run(std::move(write_end), fate);

        // The parent's own copy must be closed before the read, which would otherwise wait for
        // ever for the end of the file.
        write_end = Descriptor{};
        char nothing = 0;
        EXPECT_EQ(read(read_end.get(), &nothing, 1), 0);
    }
    void stop() const {
        kill(process_, SIGSTOP);
        // WUNTRACED lets the wait end once the child is stopped, so it is certain to be still when
        // stop() returns.
        waitpid(process_, nullptr, WUNTRACED);
    }
    ~FirstInstance() {
        // SIGKILL also ends a stopped process, and the wait makes sure it has gone before the test
        // continues.
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    [[noreturn]] static void run(Descriptor starting, Mutex fate) {
        // Ends the child after a minute if the test process dies without killing it.
        alarm(60);
        test::MemoryHost host;
        host.on_idle([](auto) { std::this_thread::sleep_for(1ms); });
        host.set_in_front(false);
        const Device device({}, host);

        std::optional<NamedMutex> mutex(u"Start");
        EXPECT_TRUE(mutex->lock(1min));
        EnumWindows([](HWND) { return true; });
        // The parent is let go while the mutex is held and no window exists yet. A later start
        // that did not wait for the mutex would thus find no windows.
        starting = Descriptor{};
        std::this_thread::sleep_for(50ms);

        RecordingWindow window;
        const RecordingWindow dialog = window.open_dialog();
        window.on[WM_COPYDATA] = [&](WPARAM, LPARAM record) {
            const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(record);
            // The host began behind, so the word front in the file proves that this call worked.
            // Data 7 with the five bytes of hello is written as "7 front hello".
            SetForegroundWindow(window);
            test::write_file(to_host_path(u"\\received")->path,
                             std::to_string(data.dwData) + (host.is_in_front() ? " front " : " ") +
                                 std::string(static_cast<const char*>(data.lpData), data.cbData));
        };
        // With the mutex released only after both windows exist, whoever locks it next can count
        // on finding them.
        if (fate == Mutex::released) mutex.reset();
        for (MSG message; GetMessageW(message);)
            DispatchMessageW(message);
        // Leaves at once, without running the exit handlers and destructors copied from the test
        // process.
        std::_Exit(0);
    }

    pid_t process_;
};

/// This process as a later start: it has waited for the mutex.
struct LaterInstance {
    LaterInstance() { EXPECT_TRUE(mutex.lock(1min)); }

    static std::vector<HWND> windows() {
        std::vector<HWND> found;
        EnumWindows([&](HWND window) {
            found.push_back(window);
            return true;
        });
        return found;
    }

    // Members are destroyed from the last up, so the mutex goes while its device still exists, and
    // the device before its host.
    test::MemoryHost host;
    Device device{{}, host};
    NamedMutex mutex{u"Start"};
};

/// The store's path is far too long for a socket's address.
struct OtherInstances : testing::Test {
    StorageLayout layout(char name) const {
        // A folder name of 200 letters is already longer than the 108 bytes Linux allows for a
        // socket's path. The letter tells one store from another, while the other folders stay the
        // same.
        return {folder.path() / std::string(200, name), folder.path(), folder.path() / "program"};
    }

    test::TemporaryFolder folder;
    std::optional<Mounts> mounts{layout('a')};
};

TEST_F(OtherInstances, ASecondStartWaitsForTheFirstsWindowAndHandsItData) {
    std::optional<FirstInstance> first(std::in_place);
    const LaterInstance second;

    const auto windows = LaterInstance::windows();
    ASSERT_EQ(windows.size(), 2U);
    EXPECT_EQ(GetClassNameW(windows[0]), u"Recording");
    // The main window comes first and has no parent; the dialog follows and names it as its own.
    EXPECT_EQ(GetParent(windows[0]), HWND{});
    EXPECT_EQ(GetParent(windows[1]), windows[0]);

    const auto send = [&](const COPYDATASTRUCT& data) {
        return SendMessageW(windows[0], WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    };
    EXPECT_EQ(send({7, 5, "hello"}), 1);
    EXPECT_EQ(test::read_file(to_host_path(u"\\received")->path), "7 front hello");
    EXPECT_EQ(send({}), 1);
    EXPECT_EQ(test::read_file(to_host_path(u"\\received")->path), "0 front ");

    // This kills the child. A send to its window must then return 0, and a process that has gone
    // does not count as hung.
    first.reset();
    EXPECT_EQ(send({}), 0);
    EXPECT_FALSE(is_other_process_hung());
}

TEST_F(OtherInstances, ACallerThatSaysNothingHoldsUpNeitherTheNextNorTheEnd) {
    // Connects to each socket in the meeting place and sends nothing. The connections stay open
    // for as long as the returned vector lives.
    const auto call_in_silence = [] {
        const MeetingPlace place;
        std::vector<PacketSocket> calls;
        for (const std::string& name : place.names_ending_in(".socket"))
            calls.push_back(PacketSocket::connect_to(place.path(name), 60s));
        return calls;
    };
    const FirstInstance first;
    // Declared before second, the silent calls outlive it, so its shutdown too must get past
    // callers that never speak.
    auto calls = call_in_silence();
    const LaterInstance second;
    EXPECT_EQ(LaterInstance::windows().size(), 2U);
    calls = call_in_silence();
}

TEST_F(OtherInstances, AStoppedOneIsGivenUpOn) {
    const FirstInstance first(FirstInstance::Mutex::kept);
    first.stop();
    test::MemoryHost host;
    const Device device({}, host);
    // The stopped child still holds the mutex, so the lock must fail after its 50 ms. Listing
    // windows gives up as well, and the process is then reported as hung.
    EXPECT_FALSE(NamedMutex(u"Start").lock(50ms));
    EXPECT_THAT(LaterInstance::windows(), IsEmpty());
    EXPECT_TRUE(is_other_process_hung());
}

TEST_F(OtherInstances, AKilledOneLeavesNeitherItsMutexNorItsWindows) {
    { const FirstInstance killed(FirstInstance::Mutex::kept); }
    // The child was killed while holding the mutex, and still the lock in this constructor must
    // succeed.
    const LaterInstance next;
    EXPECT_TRUE(next.mutex.is_valid());
    EXPECT_THAT(LaterInstance::windows(), IsEmpty());
}

TEST_F(OtherInstances, AnotherStoreIsAnotherDevice) {
    const FirstInstance first(FirstInstance::Mutex::kept);
    // The child keeps the store it was forked with, while this process moves to another. The same
    // mutex name can then be locked here although the child still holds its own.
    mounts.emplace(layout('b'));
    const LaterInstance elsewhere;
    EXPECT_THAT(LaterInstance::windows(), IsEmpty());
}

} // namespace
