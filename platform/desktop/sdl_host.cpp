/*
 * Drives the device from an SDL desktop: it hands out input one event at a time, shows frames and
 * opens speakers. Events pass from SdlEvents through translate_input into the input_ queue, from
 * which wait serves its caller. The first frame opens the window and starts the signal watcher.
 * Calls that talk to the desktop end with look_again, so that events read along with the replies
 * are not slept through.
 */
#include "platform/desktop/sdl_host.h"

#include "platform/desktop/sdl_input.h"
#include "platform/desktop/sdl_speaker.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Milliseconds awake_time = 10s;

bool start_video() {
    // Left to search for a display, SDL's drivers print complaints of their own.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;

    // SDL would otherwise catch SIGINT and SIGTERM itself, which is SignalWatcher's task.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL would otherwise hold off the screen saver from the start; here only keep_awake does.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "6");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;

    // Acceleration costs 100 MB and half a second. Only X11 has a frame buffer without it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // These are what SDL falls back on, silently, when it finds no display.
    return driver != "offscreen" && driver != "dummy";
}

} // namespace

SdlHost::SdlHost(int zoom) : zoom_(zoom), has_display_(start_video()) {}

SdlHost::~SdlHost() {
    // The watcher's thread pushes into SDL, so it must end first. The window and its cursors also
    // need SDL still running when they are freed.
    signals_.reset();
    window_.reset();
    SDL_Quit();
}

Milliseconds SdlHost::now() const {
    return duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::optional<InputEvent> SdlHost::wait(std::optional<Milliseconds> limit) {
    // A turn of the wheel may have left several events here, and those go out before any new wait.
    // Events that mean nothing to the device give an empty result before the limit.
    if (input_.empty()) read_input(limit);
    if (input_.empty()) return std::nullopt;
    InputEvent event = std::move(input_.front());
    input_.pop_front();
    return event;
}

void SdlHost::read_input(std::optional<Milliseconds> limit) {
    if (awake_until_ && now() >= *awake_until_) {
        awake_until_.reset();
        SDL_EnableScreenSaver();
    }
    // While the screen is held awake, even an unlimited wait ends within 10 s, so that a later
    // call can lift the hold. A day in milliseconds still fits the int that poll takes.
    const Milliseconds longest = awake_until_ ? awake_time : 24h;

    const auto event = events_.wait(std::min(limit.value_or(longest), longest));
    if (!event) return;
    if (event->type == SDL_WINDOWEVENT && window_) window_->on_event(event->window);
    std::ranges::move(translate_input(*event, zoom_), std::back_inserter(input_));
}

void SdlHost::wake() {
    events_.push(SDL_USEREVENT);
}

void SdlHost::present(const Frame& frame, const RECT& changed) {
    if (!window_) open_window(frame.size);
    window_->present(frame, changed);
    events_.look_again();
}

void SdlHost::open_window(SIZE screen) {
    signals_.emplace([this] { events_.push(SDL_QUIT); });
    window_.emplace(screen, zoom_);
    // The cursor may have been chosen before there was a window.
    window_->set_cursor(cursor_);
    if (window_->get()) return events_.watch(window_->get());

    std::fprintf(stderr, "Chimeforge: cannot open a window: %s\n", SDL_GetError());
    // The program then closes as if the user had asked. window_ stays engaged around a null
    // window, so later frames do not try again.
    events_.push(SDL_QUIT);
}

void SdlHost::set_cursor(HCURSOR cursor) {
    cursor_ = cursor;
    if (window_) window_->set_cursor(cursor);
    events_.look_again();
}

void SdlHost::set_in_front(bool in_front) {
    if (window_) window_->set_in_front(in_front);
    events_.look_again();
}

void SdlHost::keep_awake() {
    // Only the first call of a period reaches SDL; later ones just move the deadline.
    if (!std::exchange(awake_until_, now() + awake_time)) SDL_DisableScreenSaver();
}

std::unique_ptr<Speaker> SdlHost::open_speaker(SoundFormat format,
                                               Speaker::ProgressHandler on_progress) {
    return open_sdl_speaker(format, std::move(on_progress));
}

} // namespace platform
