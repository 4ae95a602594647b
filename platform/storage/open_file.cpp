/*
 * Opens, reads, writes and replaces regular files of the device, translating each path with
 * to_host_path first. Opening for writing needs a writable place and an flock, which is held while
 * the file is open, so a second writer is turned away while readers are not. The functions for
 * small files build on OpenFile: read_small_file takes in a whole file, and replace_file fills a
 * draft and publishes it over the old file.
 */
#include "platform/storage/open_file.h"

#include "platform/storage/draft.h"
#include "platform/storage/mounts.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::int64_t largest_small_file = 4 << 20;
constexpr mode_t new_file_mode = 0666;

// Overwriting does not ask for O_TRUNC, because that would empty the file before the lock has
// shown whether someone else is writing it. OpenFile::open truncates once it has the lock.
int open_flags(OpenFile::Access access) {
    switch (access) {
    case OpenFile::Access::read: return O_RDONLY;
    case OpenFile::Access::overwrite:
    case OpenFile::Access::write: return O_WRONLY | O_CREAT | O_NOFOLLOW;
    case OpenFile::Access::read_write: return O_RDWR | O_CREAT | O_NOFOLLOW;
    }
    return O_RDONLY;
}

/// A file system without locks lets everyone write.
bool become_only_writer(const Descriptor& file) {
    return flock(file.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace

std::optional<OpenFile> OpenFile::open(std::u16string_view path, Access access) {
    const auto host = to_host_path(path);
    const bool writes = access != Access::read;
    if (!host || (writes && !host->writable)) return std::nullopt;

    // Without O_NONBLOCK, opening a named pipe would wait for its other end.
    Descriptor descriptor(
        ::open(host->path.c_str(), open_flags(access) | O_CLOEXEC | O_NONBLOCK, new_file_mode));
    // fstat asks about the file that was really opened, not about whatever has the path by now.
    struct stat status {};
    if (!descriptor || fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (writes && !become_only_writer(descriptor)) return std::nullopt;
    if (access == Access::overwrite && ftruncate(descriptor.get(), 0) != 0) return std::nullopt;
    return OpenFile(std::move(descriptor));
}

std::optional<OpenFile> OpenFile::create_like(std::u16string_view path, std::u16string_view model) {
    const auto host = to_host_path(path);
    const auto host_model = to_host_path(model);
    if (!host || !host_model || !host->writable) return std::nullopt;

    struct stat status {};
    const bool has_model = stat(host_model->path.c_str(), &status) == 0;
    // The mask keeps the plain permission bits and drops others, such as set-user-ID.
    const mode_t mode = has_model ? status.st_mode & ACCESSPERMS : new_file_mode;
    // O_EXCL makes this fail when anything has the name already, even a symbolic link.
    Descriptor descriptor(
        ::open(host->path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!descriptor || !become_only_writer(descriptor)) return std::nullopt;
    // The umask may have taken some of the mode away.
    if (has_model) fchmod(descriptor.get(), mode);
    return OpenFile(std::move(descriptor));
}

std::optional<std::size_t> OpenFile::read(std::int64_t position, std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    // pread may return less than was asked or be interrupted by a signal, so it is repeated until
    // the buffer is full or a zero marks the end of the file. Any other error gives nothing, even
    // when some bytes have arrived.
    while (done < buffer.size()) {
        const ssize_t count =
            pread(descriptor_.get(), &buffer[done], buffer.size() - done, position + done);
        if (count == 0) break;
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            return std::nullopt;
    }
    return done;
}

std::size_t OpenFile::write(std::int64_t position, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            pwrite(descriptor_.get(), &bytes[done], bytes.size() - done, position + done);
        // A count of zero ends the loop, since repeating the call might go on forever. The caller
        // learns of a failure from the short total.
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            break;
    }
    return done;
}

std::optional<std::int64_t> OpenFile::size() {
    struct stat status {};
    if (fstat(descriptor_.get(), &status) != 0) return std::nullopt;
    return status.st_size;
}

bool OpenFile::flush() {
    return fsync(descriptor_.get()) == 0;
}

std::optional<std::string> read_small_file(std::u16string_view path) {
    auto file = OpenFile::open(path, OpenFile::Access::read);
    const auto size = file ? file->size() : std::nullopt;
    if (!size || *size > largest_small_file) return std::nullopt;

    std::string contents(*size, '\0');
    const auto count =
        file->read(0, {reinterpret_cast<std::uint8_t*>(contents.data()), contents.size()});
    if (!count) return std::nullopt;
    // The file may have shrunk since its size was taken; without this the contents would end in
    // zeros that are not in it.
    contents.resize(*count);
    return contents;
}

bool replace_file(std::u16string_view path, std::string_view contents) {
    // What could not be read back is not worth more than what is there.
    if (std::ssize(contents) > largest_small_file) return false;
    const Draft draft(path);
    auto file = OpenFile::create_like(draft.path(), path);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
    // The chain stops at the first failure, so publish_over is reached only after every byte has
    // been written and flushed.
    return file && file->write(0, bytes) == bytes.size() && file->flush() && draft.publish_over();
}

} // namespace platform
