#pragma once

#include "platform/storage/mounts.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The device's file system on three throw-away folders. One at a time.
class TestStorage {
public:
    TestStorage();

    std::filesystem::path store() const { return root_.path() / "store"; }
    std::filesystem::path card() const { return root_.path() / "card"; }
    std::filesystem::path program() const { return root_.path() / "program"; }

    /// Where a device path, which may start with a path macro, lies on this computer.
    std::filesystem::path host_path(std::u16string_view device_path) const;

    /// Puts a file on the device, on the card too, making its folders.
    void write(std::u16string_view device_path, std::string_view bytes) const;
    void write(std::u16string_view device_path, std::span<const std::uint8_t> bytes) const;

    /// Empty when there is no such file.
    std::string read(std::u16string_view device_path) const;

    /// Switches the diagnostic log as a person would, by rewriting the registry file.
    void switch_log(bool on) const;
    /// What has been logged, as UTF-8.
    std::string log_text() const;

private:
    TemporaryFolder root_;
    platform::Mounts mounts_;
};

void write_file(const std::filesystem::path& path, std::string_view bytes);
std::string read_file(const std::filesystem::path& path);

/// A path as one word of a shell command.
std::string shell_word(const std::filesystem::path& path);
/// Runs a shell command and gives its standard output. Fails the test when the command fails.
std::string run_command(const std::string& command);

inline std::span<const std::uint8_t> as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace test
