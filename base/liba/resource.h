#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace liba {

/// Records why an object is unusable. With an error on its list, the object answers every
/// operation with 0 or false.
class ErrorBase {
public:
    virtual ~ErrorBase() = default;

    void add_error(std::u16string message) { errors_.push_back(std::move(message)); }
    const std::vector<std::u16string>& get_errors() const { return errors_; }
    bool has_errors() const { return !errors_.empty(); }

private:
    std::vector<std::u16string> errors_;
};

class StreamReader : public virtual ErrorBase {};
class StreamWriter : public virtual ErrorBase {};

/// A source of bytes with random access. Every failure is a result of 0 or false.
class ResourceReader : public StreamReader {
public:
    /// How many bytes were read: fewer than asked for only at the end.
    virtual int read(std::span<std::uint8_t> buffer) = 0;
    /// Moves forward, or back for a negative count, and gives the distance moved.
    virtual int skip(int bytes) = 0;
    virtual int size() = 0;
    virtual bool seek(int position) = 0;
    virtual int tell() = 0;
};

/// A sink of bytes with random access. Every failure is a result of 0 or false.
class ResourceWriter : public StreamWriter {
public:
    /// How many bytes were written.
    [[nodiscard]] virtual int write(std::span<const std::uint8_t> bytes) = 0;
    virtual int size() = 0;
    virtual bool seek(int position) = 0;
    virtual int tell() = 0;
};

/// Both at once, with one position and one error list.
class ResourceReaderWriterBase : public ResourceReader, public ResourceWriter {};

} // namespace liba
