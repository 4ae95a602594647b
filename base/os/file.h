#pragma once

#include "base/liba/nocopy.h"
#include "base/liba/resource.h"
#include "platform/storage/open_file.h"

#include <optional>
#include <string_view>

namespace os {

/// A file, open from construction to destruction and used by one thread at a time. When it could
/// not be opened, which a file of 2 GB or more cannot, the error list says "can't open file".
/// It has one writer at a time: a second one fails to open it.
/// Nothing is buffered: each read and write is a system call, while seeks cost nothing.
class File final : liba::Nocopy, public liba::ResourceReaderWriterBase {
public:
    enum Mode {
        mode_read,   ///< An existing file.
        mode_create, ///< Writing, to a new or emptied file.
        mode_append, ///< Writing, from the end; made when missing.
        mode_update, ///< Reading and writing, from the start; made when missing.
    };

    /// The path may start with a path macro.
    File(std::u16string_view path, Mode mode);

    int read(std::span<std::uint8_t> buffer) override;
    [[nodiscard]] int write(std::span<const std::uint8_t> bytes) override;
    int skip(int bytes) override;
    int size() override;
    bool seek(int position) override;
    int tell() override;

    /// Waits until what was written has reached the storage; false when it has not.
    bool flush();

    /// Whether the storage has ever failed an operation. The file stays usable after that, so
    /// this is the only way to tell a failed read from the end.
    bool has_failed() const { return failed_; }

private:
    std::optional<platform::OpenFile> file_;
    int position_ = 0;
    bool failed_ = false;
};

} // namespace os
