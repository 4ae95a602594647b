#pragma once

#include "audio/pipeline/blocks.h"
#include "audio/pipeline/stage.h"
#include "base/os/file.h"

#include <vector>

namespace audio {

class FileWriter {
public:
    virtual ~FileWriter() = default;

    /// False for good once the file could not be opened or written.
    virtual bool is_good() const = 0;
    /// The file's length, counting what was accepted and has yet to be written.
    virtual int size() const = 0;
};

/// Writes MPEG frames to a file in large pieces, which storage cards prefer.
/// After a failed write it ignores all further blocks; ask is_good().
class FileWriterMP3 final : public Consumer<MP3Data>, public FileWriter {
public:
    enum class Mode { create, append };

    /// Opens the file at once.
    explicit FileWriterMP3(std::u16string_view path, Mode mode = Mode::create);
    /// Writes what is left, unchecked; finish() tells.
    ~FileWriterMP3() override;

    void on_data(const MP3Data& block) override;
    bool is_good() const override;
    int size() const override { return size_; }

    /// Writes what is left, and tells whether every byte has reached the storage.
    [[nodiscard]] bool finish();

private:
    static constexpr std::size_t cache_size = 120000;

    void write(std::span<const std::uint8_t> bytes);
    void write_cache();

    os::File file_;
    bool good_;
    std::atomic<int> size_ = 0;
    std::vector<std::uint8_t> cache_;
};

} // namespace audio
