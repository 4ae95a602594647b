#include "base/liba/shared_buffer.h"

#include "base/liba/atomic.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace liba {

// std::shared_ptr will not do: its use count is read without the ordering that a writer needs to
// know that the other threads have finished reading.
struct SharedBuffer::Block {
    std::unique_ptr<std::uint8_t[]> data;
    std::atomic<int> refcount = 1;
};

SharedBuffer::SharedBuffer(int length) {
    if (length <= 0) return;
    block_ = new Block{std::make_unique_for_overwrite<std::uint8_t[]>(length)};
    data_ = block_->data.get();
    length_ = length;
}

SharedBuffer::SharedBuffer(std::span<const std::uint8_t> bytes)
    : SharedBuffer(static_cast<int>(bytes.size())) {
    std::ranges::copy(bytes, data_);
}

SharedBuffer::SharedBuffer(const SharedBuffer& source, int offset, int length)
    : block_(source.block_), data_(source.data_ + offset), length_(length) {
    if (block_) atomic_increment(block_->refcount);
}

SharedBuffer::SharedBuffer(const SharedBuffer& other) : SharedBuffer(other, 0, other.length_) {}

SharedBuffer::SharedBuffer(SharedBuffer&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)), data_(std::exchange(other.data_, no_bytes_)),
      length_(std::exchange(other.length_, 0)) {}

SharedBuffer& SharedBuffer::operator=(SharedBuffer other) noexcept {
    std::swap(block_, other.block_);
    std::swap(data_, other.data_);
    std::swap(length_, other.length_);
    return *this;
}

SharedBuffer::~SharedBuffer() {
    if (block_ && atomic_decrement(block_->refcount) == 0) delete block_;
}

std::span<std::uint8_t> SharedBuffer::get_writable_data() {
    if (block_ && block_->refcount != 1) *this = SharedBuffer(bytes());
    return {data_, static_cast<std::size_t>(length_)};
}

void SharedBuffer::fill(std::uint8_t value) {
    std::ranges::fill(get_writable_data(), value);
}

int SharedBuffer::write_at(int position, const SharedBuffer& source) {
    const int count = std::min(source.length_, length_ - position);
    std::uint8_t* target = get_writable_data().data() + position;
    std::memmove(target, source.data_, count);
    return count;
}

} // namespace liba
