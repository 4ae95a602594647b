#pragma once

#include "platform/storage/internal/descriptor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// An open regular file of the device. It keeps no position: every transfer names its own.
class OpenFile {
public:
    enum class Access {
        read,       ///< The file must exist.
        overwrite,  ///< It is made, or emptied.
        write,      ///< It is made when missing.
        read_write, ///< It is made when missing.
    };

    /// For writing it refuses a symbolic link, and a file that is open for writing already.
    static std::optional<OpenFile> open(std::u16string_view path, Access access);
    /// Makes a file for writing where nothing is yet, with the permissions of the model if that
    /// exists.
    static std::optional<OpenFile> create_like(std::u16string_view path, std::u16string_view model);

    /// How many bytes were read, fewer only at the end; nothing on failure.
    std::optional<std::size_t> read(std::int64_t position, std::span<std::uint8_t> buffer);
    /// How many bytes were written, fewer only on failure.
    [[nodiscard]] std::size_t write(std::int64_t position, std::span<const std::uint8_t> bytes);

    std::optional<std::int64_t> size();
    [[nodiscard]] bool flush();

private:
    explicit OpenFile(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

    Descriptor descriptor_;
};

/// All of a small file, such as the settings; nothing when it cannot be read or is not small.
std::optional<std::string> read_small_file(std::u16string_view path);

/// Gives a file new contents, or leaves it whole as it was, even when the process is killed.
/// It keeps its permissions.
[[nodiscard]] bool replace_file(std::u16string_view path, std::string_view contents);

} // namespace platform
