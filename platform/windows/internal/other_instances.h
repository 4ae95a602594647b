#pragma once

#include "platform/instances/internal/meeting_place.h"
#include "platform/instances/internal/packet_socket.h"
#include "platform/windows/internal/switchboard.h"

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

    /// Asks every other process, and gives each of their windows a handle for use in this one.
    /// From then on they can see this one's too.
    std::vector<HWND> top_level_windows();
    const WindowIdentity* find(HWND handle) const;
    LRESULT send(HWND handle, const COPYDATASTRUCT& data);

    /// Whether a process that is still there has ever let a few seconds pass without answering.
    bool has_missed_answer() const { return has_missed_answer_; }

    /// True while a window here is handling data from another process.
    bool is_delivering() const { return delivering_; }

private:
    struct ForeignWindow : WindowIdentity {
        std::string process; ///< The name of its socket.
        HWND handle_there{};
    };

    void join();
    ForeignWindow& adopt(const std::string& process, HWND handle_there);
    void answer(PacketSocket& caller);

    std::optional<MeetingPlace> place_;
    std::string own_name_;
    std::optional<PacketSocket> listener_;
    std::jthread answering_;
    std::vector<ForeignWindow> known_;
    bool delivering_ = false;
    bool has_missed_answer_ = false;
};

} // namespace platform
