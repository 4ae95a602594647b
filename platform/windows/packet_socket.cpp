/*
 * Carries whole packets between processes over Unix sockets that are found by file path. One side
 * listens at a path and accepts, the other connects to it, and both then exchange byte strings
 * whose boundaries the socket type preserves. Failure shows as an empty descriptor, false or an
 * empty string.
 */
#include "platform/windows/packet_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

Descriptor new_socket() {
    return Descriptor{socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0)};
}

/// Calls bind or connect.
bool attach(auto call, const Descriptor& socket, const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The copy stops one byte short of the array, so the zero that ends the path stays in place.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return call(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

auto despite_signals(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

PacketSocket PacketSocket::listen_at(const std::string& path) {
    // It gets its name only once it listens, or another process might take it for a dead one's.
    const std::string draft = path + ".new";
    Descriptor socket = new_socket();
    // Binding creates the socket's file under the draft name. The rename then replaces whatever
    // was at the final path in a single step.
    const bool listening = attach(bind, socket, draft) && listen(socket.get(), SOMAXCONN) == 0 &&
                           std::rename(draft.c_str(), path.c_str()) == 0;
    return PacketSocket(listening ? std::move(socket) : Descriptor{});
}

PacketSocket PacketSocket::connect_to(const std::string& path) {
    Descriptor socket = new_socket();
    if (attach(connect, socket, path)) return PacketSocket(std::move(socket));
    // A refused connection means that the file exists but nobody listens behind it, so the
    // leftover name is removed.
    if (errno == ECONNREFUSED) unlink(path.c_str());
    return PacketSocket(Descriptor{});
}

PacketSocket PacketSocket::accept() const {
    return PacketSocket(Descriptor{
        despite_signals([&] { return accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC); })});
}

void PacketSocket::shut_down() const {
    shutdown(socket_.get(), SHUT_RDWR);
}

bool PacketSocket::send_bytes(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a vanished receiver into an error result instead of a SIGPIPE that would
    // end the process.
    return despite_signals(
               [&] { return ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }) > 0;
}

std::string PacketSocket::receive_bytes() const {
    // Peeking with MSG_TRUNC reports the full length and leaves the packet queued: a 300-byte
    // packet gives 300, and the buffer is then made to fit.
    const auto size =
        despite_signals([&] { return recv(socket_.get(), nullptr, 0, MSG_PEEK | MSG_TRUNC); });
    if (size <= 0) return {};
    std::string bytes(size, '\0');
    return recv(socket_.get(), bytes.data(), bytes.size(), 0) == size ? bytes : "";
}

} // namespace platform
