#include "gui/core/subclass.h"

#include "platform/windows/window.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;

constexpr LRESULT own_answer = 7;

LRESULT own_procedure(HWND, UINT, WPARAM, LPARAM) {
    return own_answer;
}

struct Hook : tessel::ControlSubclass {
    Hook(HWND window, std::function<Claim()> action) : action(std::move(action)) { attach(window); }

    Claim on_message(const MSG& message) override {
        if (message.message != WM_USER) return std::nullopt;
        return std::function(action)();
    }

    std::function<Claim()> action;
};

class Subclass : public testing::Test {
protected:
    Subclass() {
        RegisterClassW({.lpfnWndProc = own_procedure, .lpszClassName = u"Plain"});
        window = CreateWindowExW(u"Plain", u"", 0);
    }

    std::unique_ptr<Hook> hook(char name, Hook::Claim claim = {}) {
        return std::make_unique<Hook>(window, [this, name, claim] {
            calls += name;
            return claim;
        });
    }

    TestDevice device;
    HWND window{};
    std::string calls;
};

TEST_F(Subclass, EveryHookIsAskedAndTheOldestClaimWins) {
    auto a = hook('a'), b = hook('b', 2), c = hook('c', 3);
    EXPECT_EQ(SendMessageW(window, WM_USER), 2);
    EXPECT_EQ(calls, "cba");

    b.reset();
    c->detach();
    EXPECT_EQ(SendMessageW(window, WM_USER), own_answer);
    EXPECT_NE(GetWindowLongW(window, GWL_WNDPROC), own_procedure);
    a.reset();
    EXPECT_EQ(GetWindowLongW(window, GWL_WNDPROC), own_procedure);
}

TEST_F(Subclass, HooksMayComeAndGoDuringAMessage) {
    auto a = hook('a'), b = hook('b');
    std::unique_ptr<Hook> meddler = std::make_unique<Hook>(window, [&] {
        b.reset();
        meddler = hook('n');
        return Hook::Claim();
    });
    EXPECT_EQ(SendMessageW(window, WM_USER), own_answer);
    EXPECT_EQ(calls, "a");
    SendMessageW(window, WM_USER);
    EXPECT_EQ(calls, "ana");
}

TEST_F(Subclass, DestroyingTheWindowDetachesItsHooks) {
    const auto a = hook('a');
    const Hook destroyer(window, [&] {
        DestroyWindow(window);
        return Hook::Claim();
    });
    SendMessageW(window, WM_USER);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(a->get_window(), HWND{});
    EXPECT_EQ(destroyer.get_window(), HWND{});
}

} // namespace
} // namespace test
