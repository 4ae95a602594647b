#pragma once

#include "base/liba/resource.h"
#include "base/os/file.h"

#include <string>
#include <string_view>

namespace liba {

/// Reads the entries of a zip archive that are stored without compression, one at a time.
/// A missing or damaged archive simply has no entries; a compressed entry hides all after it.
/// The reading operations work on the current entry, which is empty at first.
class ZipFile final : public ResourceReaderWriterBase {
public:
    explicit ZipFile(std::u16string_view path);

    /// Makes the next entry current and gives its name; an empty name at the end of the walk.
    std::u16string next_entry();

    /// Walks from the first entry to the one with this path, ignoring case and separators.
    bool find(std::u16string_view path);

    /// Where the current entry's bytes start in the archive.
    int data_offset() const { return entry_start_; }

    int read(std::span<std::uint8_t> buffer) override;
    int write(std::span<const std::uint8_t>) override { return 0; }
    int skip(int bytes) override;
    int size() override;
    bool seek(int position) override;
    int tell() override;

private:
    os::File archive_;
    int next_header_ = 0;
    int position_ = 0;
    int entry_start_ = 0;
    int entry_size_ = 0;
};

} // namespace liba
