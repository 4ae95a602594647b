/*
 * Makes a WindowSystem reachable from the thread that constructs it, and keeps the Switchboard
 * connected to its host until it is destroyed.
 */
#include "platform/windows/internal/window_system.h"

namespace platform {
namespace {

thread_local WindowSystem* running = nullptr;

} // namespace

WindowSystem::WindowSystem(Host& runs_on) : host(runs_on) {
    running = this;
    Switchboard::instance().connect(host);
}

WindowSystem::~WindowSystem() {
    Switchboard::instance().disconnect();
    running = nullptr;
}

WindowSystem* WindowSystem::current() {
    return running;
}

} // namespace platform
