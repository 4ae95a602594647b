#pragma once

#include "base/os/file.h"

#include <array>
#include <vector>

namespace audio {

/// Shows the bytes at any place of a file, reading it in large pieces.
class FileWindow {
public:
    /// How much a view holds at least, unless the file ends or the window fails before.
    static constexpr int lookahead = 3000;

    explicit FileWindow(os::File& file) : file_(file), size_(file.size()) {}

    /// The file's size at first. What is added later is not shown.
    int size() const { return size_; }

    /// The bytes from `offset` on. Valid until the next call.
    std::span<const std::uint8_t> from(int offset);

    /// Reads `count` bytes from `offset` on, or as many as the file has, in one go and apart from
    /// the view.
    std::vector<std::uint8_t> read(int offset, int count);

    /// Whether a view has ever ended before the file should: the storage failed, the file shrank
    /// or a WorkLimit was reached.
    bool has_failed() const { return failed_; }

private:
    os::File& file_;
    const int size_;
    std::array<std::uint8_t, 10000> bytes_{};
    int start_ = 0;
    int fill_ = 0;
    bool failed_ = false;
};

/// Whether the bytes start with those letters.
bool has_mark(std::span<const std::uint8_t> bytes, std::string_view mark);

} // namespace audio
