#include "platform/windows/internal/other_instances.h"

#include "platform/text/unicode.h"
#include "platform/windows/internal/window_list.h"

#include <algorithm>
#include <random>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view socket_suffix = ".socket";

/// A caller speaks at once. One that does not must leave time for the callers behind it.
constexpr std::chrono::seconds patience_with_callers{1};
constexpr std::chrono::seconds patience_with_others{3};

/// Without a window, it asks for one Listing for each top-level window. With one, its tail is
/// data for that window, and the answer is the LRESULT.
struct Request {
    HWND window;
    std::uintptr_t data_tag;
};

/// Its tail is the class name.
struct Listing {
    HWND window;
    HWND parent;
};

} // namespace

OtherInstances::~OtherInstances() {
    if (!listener_) return;
    unlink(place_->path(own_name_).c_str());
    listener_->shut_down();
}

void OtherInstances::join() {
    if (place_ || !place_.emplace().is_valid()) return;

    // Process ids repeat between containers that share a store.
    own_name_ = std::to_string(getpid()) + '-' + std::to_string(std::random_device{}());
    own_name_ += socket_suffix;
    listener_ = PacketSocket::listen_at(place_->path(own_name_));
    answering_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            PacketSocket caller = listener_->accept(patience_with_callers);
            if (!caller) break;
            answer(caller);
        }
    });
}

std::vector<HWND> OtherInstances::top_level_windows() {
    std::vector<HWND> handles;
    join();
    if (!listener_) return handles;

    for (const std::string& process : place_->names_ending_in(socket_suffix)) {
        if (process == own_name_) continue;
        auto socket = PacketSocket::connect_to(place_->path(process), patience_with_others);
        socket.send(Request{});
        while (const auto listing = socket.receive<Listing>()) {
            HWND parent = listing->head.parent;
            if (parent != HWND{}) parent = adopt(process, parent).handle;

            ForeignWindow& window = adopt(process, listing->head.window);
            window.parent = parent;
            window.class_name = from_utf8(listing->tail).value_or(u"");
            handles.push_back(window.handle);
        }
        has_missed_answer_ |= socket.has_timed_out();
    }
    return handles;
}

const WindowIdentity* OtherInstances::find(HWND handle) const {
    const auto found = std::ranges::find(known_, handle, &ForeignWindow::handle);
    return found == known_.end() ? nullptr : &*found;
}

LRESULT OtherInstances::send(HWND handle, const COPYDATASTRUCT& data) {
    const auto window = std::ranges::find(known_, handle, &ForeignWindow::handle);
    if (window == known_.end()) return 0;

    auto socket = PacketSocket::connect_to(place_->path(window->process), patience_with_others);
    const std::string_view bytes{static_cast<const char*>(data.lpData), data.cbData};
    const bool sent = socket.send(Request{window->handle_there, data.dwData}, bytes);
    const auto result = sent ? socket.receive<LRESULT>() : std::nullopt;
    has_missed_answer_ |= socket.has_timed_out();
    return result ? result->head : 0;
}

OtherInstances::ForeignWindow& OtherInstances::adopt(const std::string& process,
                                                     HWND handle_there) {
    const auto found = std::ranges::find_if(known_, [&](const ForeignWindow& window) {
        return window.process == process && window.handle_there == handle_there;
    });
    if (found != known_.end()) return *found;
    return known_.emplace_back(ForeignWindow{{WindowList::new_handle()}, process, handle_there});
}

void OtherInstances::answer(PacketSocket& caller) {
    const auto request = caller.receive<Request>();
    if (!request) return;

    if (request->head.window == HWND{}) {
        for (const WindowIdentity& window : Switchboard::instance().windows())
            if (window.top_level)
                caller.send(Listing{window.handle, window.parent}, to_utf8(window.class_name));
        return;
    }

    const COPYDATASTRUCT data{request->head.data_tag, static_cast<DWORD>(request->tail.size()),
                              request->tail.data()};
    LRESULT result = 0;
    const auto deliver = [&] {
        if (!find_window(request->head.window)) return;
        delivering_ = true;
        result =
            SendMessageW(request->head.window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
        delivering_ = false;
    };
    // The caller gives up first, and so can tell a busy program from one that has ended.
    if (Switchboard::instance().delegate(deliver, patience_with_others + patience_with_callers))
        caller.send(result);
}

} // namespace platform
