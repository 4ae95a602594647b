#include "platform/desktop/signal_watcher.h"

#include <csignal>
#include <semaphore.h>

namespace platform {
namespace {

sem_t signalled;

void handle_signals_with(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM})
        sigaction(number, &action, nullptr);

    // A program that was started with nohup is meant to outlive its terminal.
    struct sigaction before {};
    sigaction(SIGHUP, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
}

} // namespace

SignalWatcher::SignalWatcher(std::function<void()> on_signal) {
    sem_init(&signalled, 0, 0);
    thread_ = std::jthread([on_signal = std::move(on_signal)](const std::stop_token& stop) {
        while (!stop.stop_requested())
            if (sem_wait(&signalled) == 0 && !stop.stop_requested()) on_signal();
    });
    handle_signals_with([](int) { sem_post(&signalled); });
}

SignalWatcher::~SignalWatcher() {
    // The program is ending in order already, which is all that another signal could ask for.
    handle_signals_with(SIG_IGN);
    thread_.request_stop();
    sem_post(&signalled);
}

} // namespace platform
