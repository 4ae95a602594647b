#include "base/liba/zip_file.h"

#include "base/liba/byte_reader.h"
#include "base/liba/conversions.h"
#include "base/os/path.h"

#include <algorithm>
#include <array>

namespace liba {
namespace {

constexpr std::uint32_t local_header_signature = 0x04034B50;
constexpr int local_header_size = 30;
constexpr int version_to_crc_size = 14;

} // namespace

ZipFile::ZipFile(std::u16string_view path) : archive_(path, os::File::mode_read) {}

std::u16string ZipFile::next_entry() {
    std::array<std::uint8_t, local_header_size> bytes{};
    if (!archive_.seek(next_header_) || archive_.read(bytes) != local_header_size) return {};

    ByteReader header(bytes);
    if (header.u32() != local_header_signature) return {};
    header.skip(version_to_crc_size);
    const std::uint32_t compressed_size = header.u32();
    const std::uint32_t uncompressed_size = header.u32();
    const int name_length = header.u16();
    const int extra_length = header.u16();

    const std::int64_t start = std::int64_t{archive_.tell()} + name_length + extra_length;
    if (compressed_size != uncompressed_size || start + compressed_size > archive_.size())
        return {};

    std::string name(name_length, '\0');
    if (archive_.read({reinterpret_cast<std::uint8_t*>(name.data()), name.size()}) != name_length)
        return {};

    entry_start_ = static_cast<int>(start);
    entry_size_ = static_cast<int>(compressed_size);
    position_ = 0;
    next_header_ = entry_start_ + entry_size_;
    return widen(name.substr(0, name.find('\0')));
}

bool ZipFile::find(std::u16string_view path) {
    next_header_ = 0;
    for (std::u16string name = next_entry(); !name.empty(); name = next_entry())
        if (os::is_same_path(name, path)) return true;
    return false;
}

int ZipFile::read(std::span<std::uint8_t> buffer) {
    const int left = size() - position_;
    if (left <= 0 || !archive_.seek(entry_start_ + position_)) return 0;
    const int count = archive_.read(buffer.first(std::min<std::size_t>(buffer.size(), left)));
    position_ += count;
    return count;
}

int ZipFile::skip(int bytes) {
    if (has_errors() || bytes < -position_) return 0;
    const int distance = std::min(bytes, std::max(entry_size_ - position_, 0));
    position_ += distance;
    return distance;
}

int ZipFile::size() {
    return has_errors() ? 0 : entry_size_;
}

bool ZipFile::seek(int position) {
    if (has_errors() || archive_.has_errors() || position < 0) return false;
    position_ = position;
    return true;
}

int ZipFile::tell() {
    return has_errors() ? 0 : position_;
}

} // namespace liba
