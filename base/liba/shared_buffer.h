#pragma once

#include <cstdint>
#include <span>

namespace liba {

/// A view on a reference-counted block of bytes. Copies and parts share the block; bytes are
/// copied only when a shared view is written to. Views of one block may live on different
/// threads, but each view is used by one thread at a time.
class SharedBuffer {
public:
    SharedBuffer() = default;
    /// A new block whose bytes are not initialised.
    explicit SharedBuffer(int length);
    /// A new block holding a copy of the bytes.
    explicit SharedBuffer(std::span<const std::uint8_t> bytes);
    /// A part of `source`, which the caller keeps inside it.
    SharedBuffer(const SharedBuffer& source, int offset, int length);

    SharedBuffer(const SharedBuffer& other);
    SharedBuffer(SharedBuffer&& other) noexcept;
    SharedBuffer& operator=(SharedBuffer other) noexcept;
    ~SharedBuffer();

    /// Never null.
    const std::uint8_t* data() const { return data_; }
    int length() const { return length_; }
    bool empty() const { return length_ == 0; }
    std::span<const std::uint8_t> bytes() const {
        return {data_, static_cast<std::size_t>(length_)};
    }

    /// The view's bytes, made private first when the block is shared.
    std::span<std::uint8_t> get_writable_data();

    void fill(std::uint8_t value);

    /// Copies as much of `source` as fits from `position` on, and tells how much that was.
    int write_at(int position, const SharedBuffer& source);

private:
    struct Block;
    static inline std::uint8_t no_bytes_[1];

    Block* block_ = nullptr;
    std::uint8_t* data_ = no_bytes_;
    int length_ = 0;
};

} // namespace liba
