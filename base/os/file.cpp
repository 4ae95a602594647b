#include "base/os/file.h"

#include "base/os/path.h"

#include <algorithm>
#include <limits>

namespace os {
namespace {

constexpr std::int64_t largest_size = std::numeric_limits<int>::max();

platform::OpenFile::Access access_for(File::Mode mode) {
    using Access = platform::OpenFile::Access;
    switch (mode) {
    case File::mode_read: return Access::read;
    case File::mode_create: return Access::overwrite;
    case File::mode_append: return Access::write;
    default: return Access::read_write;
    }
}

/// Cuts a transfer short where its end could no longer be told as a position.
template <typename Byte>
std::span<Byte> within_reach(std::span<Byte> bytes, int position) {
    return bytes.first(std::min<std::size_t>(bytes.size(), largest_size - position));
}

} // namespace

File::File(std::u16string_view path, Mode mode)
    : file_(platform::OpenFile::open(expand_path(path), access_for(mode))) {
    const auto length = file_ ? file_->size() : std::nullopt;
    if (!length || *length > largest_size)
        add_error(u"can't open file");
    else if (mode == mode_append)
        position_ = static_cast<int>(*length);
}

int File::read(std::span<std::uint8_t> buffer) {
    if (has_errors()) return 0;
    const auto count = file_->read(position_, within_reach(buffer, position_));
    failed_ |= !count;
    return skip(static_cast<int>(count.value_or(0)));
}

int File::write(std::span<const std::uint8_t> bytes) {
    if (has_errors()) return 0;
    const std::size_t count = file_->write(position_, within_reach(bytes, position_));
    failed_ |= count != bytes.size();
    return skip(static_cast<int>(count));
}

int File::skip(int bytes) {
    const std::int64_t target = std::int64_t{position_} + bytes;
    return target <= largest_size && seek(static_cast<int>(target)) ? bytes : 0;
}

int File::size() {
    if (has_errors()) return 0;
    const auto length = file_->size();
    failed_ |= !length;
    return static_cast<int>(std::min(length.value_or(0), largest_size));
}

bool File::seek(int position) {
    if (has_errors() || position < 0) return false;
    position_ = position;
    return true;
}

int File::tell() {
    return has_errors() ? 0 : position_;
}

bool File::flush() {
    if (has_errors()) return false;
    const bool flushed = file_->flush();
    failed_ |= !flushed;
    return flushed;
}

} // namespace os
