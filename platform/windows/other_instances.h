#pragma once

#include "platform/windows/meeting_place.h"
#include "platform/windows/packet_socket.h"
#include "platform/windows/switchboard.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// The other processes on the same store. Each answers at a socket in the meeting place, from a
/// thread of its own, so that its windows can be listed even while it waits for a mutex.
class OtherInstances {
public:
    OtherInstances() = default;
    ~OtherInstances();
    OtherInstances(const OtherInstances&) = delete;
    OtherInstances& operator=(const OtherInstances&) = delete;

    /// Lets the others see this process's windows, and this one theirs.
    void join();

    /// Asks every other process, and gives each of their windows a handle for use in this one.
    std::vector<HWND> top_level_windows();
    const WindowIdentity* find(HWND handle) const;
    LRESULT send(HWND handle, const COPYDATASTRUCT& data) const;

    /// True while a window here is handling data from another process.
    bool is_delivering() const { return delivering_; }

private:
    struct ForeignWindow : WindowIdentity {
        std::string process; ///< The name of its socket.
        HWND handle_there{};
    };

    ForeignWindow& adopt(const std::string& process, HWND handle_there);
    void answer(const PacketSocket& caller);

    std::optional<MeetingPlace> place_;
    std::string own_name_;
    std::optional<PacketSocket> listener_;
    std::jthread answering_;
    std::vector<ForeignWindow> known_;
    bool delivering_ = false;
};

} // namespace platform
