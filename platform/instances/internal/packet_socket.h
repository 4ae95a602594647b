#pragma once

#include "platform/storage/internal/descriptor.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A fixed record followed by any bytes. Both ends are this same program.
template <typename Head>
struct Packet {
    Head head{};
    std::string tail;
};

/// A local socket that carries whole packets. One that could not be made fails every operation, and
/// so does one whose other end keeps it waiting for longer than its `patience`.
class PacketSocket {
public:
    static PacketSocket listen_at(const std::string& path);
    /// Removes a socket that nobody listens at, since its owner has been killed.
    static PacketSocket connect_to(const std::string& path, std::chrono::seconds patience);

    explicit operator bool() const { return static_cast<bool>(socket_); }
    /// Whether it failed for having waited, and not because the other end was gone.
    bool has_timed_out() const { return timed_out_; }

    /// Waits for a connection. It fails once shut_down() has been called, from any thread.
    PacketSocket accept(std::chrono::seconds patience) const;
    void shut_down() const;

    template <typename Head>
    bool send(const Head& head, std::string_view tail = {}) {
        return send_bytes(std::string(reinterpret_cast<const char*>(&head), sizeof head) += tail);
    }

    /// Nothing once the other end has closed.
    template <typename Head>
    std::optional<Packet<Head>> receive() {
        const std::string bytes = receive_bytes();
        if (bytes.size() < sizeof(Head)) return std::nullopt;
        Packet<Head> packet{{}, bytes.substr(sizeof(Head))};
        std::memcpy(&packet.head, bytes.data(), sizeof(Head));
        return packet;
    }

private:
    explicit PacketSocket(Descriptor socket) : socket_(std::move(socket)) {}

    bool send_bytes(std::string_view bytes);
    std::string receive_bytes();
    bool check(bool succeeded);

    Descriptor socket_;
    bool timed_out_ = false;
};

} // namespace platform
