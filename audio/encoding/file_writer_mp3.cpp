/*
 * Collects encoded blocks in memory and writes them out when the next one would not fit. A failure
 * clears good_, after which nothing more is written.
 */
#include "audio/encoding/file_writer_mp3.h"

namespace audio {

FileWriterMP3::FileWriterMP3(std::u16string_view path, Mode mode)
    : file_(path, mode == Mode::append ? os::File::mode_update : os::File::mode_create),
      good_(!file_.has_errors()) {
    cache_.reserve(cache_size);
    if (mode == Mode::append) {
        // New frames go after the old ones, and the length starts from what is there.
        file_.seek(file_.size());
        size_ = file_.tell();
    }
}

FileWriterMP3::~FileWriterMP3() {
    const liba::Lock lock(lock_);
    write_cache();
}

void FileWriterMP3::on_data(const MP3Data& block) {
    const liba::Lock lock(lock_);
    if (!good_) return;
    const auto bytes = block.buffer.bytes().first(block.frame_length);
    size_ += block.frame_length;

    // Emptying the cache first keeps the bytes in order when a large block bypasses it. With
    // 119000 bytes held, a block of 2000 sends those out and is then cached.
    if (cache_.size() + bytes.size() > cache_size) write_cache();
    if (bytes.size() > cache_size)
        write(bytes);
    else
        cache_.insert(cache_.end(), bytes.begin(), bytes.end());
}

bool FileWriterMP3::is_good() const {
    const liba::Lock lock(lock_);
    return good_;
}

bool FileWriterMP3::finish() {
    const liba::Lock lock(lock_);
    write_cache();
    good_ = good_ && file_.flush();
    return good_;
}

void FileWriterMP3::write(std::span<const std::uint8_t> bytes) {
    good_ = good_ && file_.write(bytes) == std::ssize(bytes);
}

void FileWriterMP3::write_cache() {
    if (!cache_.empty()) write(cache_);
    cache_.clear();
}

} // namespace audio
