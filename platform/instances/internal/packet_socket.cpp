#include "platform/instances/internal/packet_socket.h"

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

Descriptor with_patience(Descriptor socket, std::chrono::seconds patience) {
    const timeval limit{.tv_sec = patience.count()};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(socket.get(), SOL_SOCKET, option, &limit, sizeof limit);
    return socket;
}

/// Calls bind or connect.
int attach(auto call, const Descriptor& socket, const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return call(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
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
    const bool listening = attach(bind, socket, draft) == 0 &&
                           listen(socket.get(), SOMAXCONN) == 0 &&
                           std::rename(draft.c_str(), path.c_str()) == 0;
    return PacketSocket(listening ? std::move(socket) : Descriptor{});
}

PacketSocket PacketSocket::connect_to(const std::string& path, std::chrono::seconds patience) {
    PacketSocket socket(with_patience(new_socket(), patience));
    if (socket.check(despite_signals([&] { return attach(connect, socket.socket_, path); }) == 0))
        return socket;
    if (errno == ECONNREFUSED) unlink(path.c_str());
    socket.socket_ = Descriptor{};
    return socket;
}

PacketSocket PacketSocket::accept(std::chrono::seconds patience) const {
    Descriptor caller{
        despite_signals([&] { return accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC); })};
    return PacketSocket(with_patience(std::move(caller), patience));
}

void PacketSocket::shut_down() const {
    shutdown(socket_.get(), SHUT_RDWR);
}

bool PacketSocket::send_bytes(std::string_view bytes) {
    const auto send = [&] {
        return ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    };
    return check(despite_signals(send) >= 0);
}

std::string PacketSocket::receive_bytes() {
    const auto size =
        despite_signals([&] { return recv(socket_.get(), nullptr, 0, MSG_PEEK | MSG_TRUNC); });
    if (!check(size >= 0)) return {};
    std::string bytes(size, '\0');
    return size > 0 && recv(socket_.get(), bytes.data(), bytes.size(), 0) == size ? bytes : "";
}

/// Notes why a system call has just failed, if it has.
bool PacketSocket::check(bool succeeded) {
    if (!succeeded && errno == EAGAIN) timed_out_ = true;
    return succeeded;
}

} // namespace platform
