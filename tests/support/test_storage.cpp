/*
 * Keeps a device's files in a temporary folder on this computer, and offers helpers that read,
 * write and run shell commands. Device paths are first expanded and mapped to host paths; the
 * plain file functions, which deal in whole files, do the rest.
 */
#include "tests/support/test_storage.h"

#include "base/os/log.h"
#include "base/os/path.h"
#include "platform/text/unicode.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "chimeforge-XXXXXX";
    // mkdtemp replaces the X's inside the string itself, so the path is taken from it only
    // afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal does not throw, which in a destructor would end the test
    // program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

TestStorage::TestStorage() : mounts_({store(), card(), program() / "Chimeforge"}) {
    fs::create_directory(card());
    fs::create_directory(program());
}

fs::path TestStorage::host_path(std::u16string_view device_path) const {
    return platform::to_host_path(os::expand_path(device_path)).value().path;
}

void TestStorage::write(std::u16string_view device_path, std::string_view bytes) const {
    write_file(host_path(device_path), bytes);
}

void TestStorage::write(std::u16string_view device_path,
                        std::span<const std::uint8_t> bytes) const {
    write(device_path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string TestStorage::read(std::u16string_view device_path) const {
    return read_file(host_path(device_path));
}

void TestStorage::switch_log(bool on) const {
    // An earlier test's log may still be open, and only a statement made while it is off closes it.
    if (on) os::log();
    // This replaces the whole registry file, so entries that a test put there before are gone. The
    // digit completes the eight of the value, as in dword:00000001.
    write(u"%windows%/registry.reg", "[" + platform::to_utf8(os::switches_key) +
                                         "]\n\"Log\"=dword:0000000" + (on ? '1' : '0'));
}

std::string TestStorage::log_text() const {
    const std::string bytes = read(u"%app_full_name%.txt");
    // The log holds two-byte units, of which the first is left out below: 10 bytes give 4
    // characters. A missing or empty log gives an empty text.
    std::u16string text(bytes.size() / 2, u'\0');
    std::memcpy(text.data(), bytes.data(), 2 * text.size());
    return platform::to_utf8(text.erase(0, 1));
}

void write_file(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

std::string shell_word(const fs::path& path) {
    std::string word = "'";
    // A quote cannot be escaped within single quotes, so it closes them, adds an escaped quote and
    // opens them again: it's becomes 'it'\''s'.
    for (const char c : path.native())
        word += c == '\'' ? "'\\''" : std::string(1, c);
    return word + "'";
}

std::string run_command(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::system_error(errno, std::generic_category(), command);
    std::string output;
    char piece[1 << 16];
    while (const std::size_t count = std::fread(piece, 1, sizeof piece, pipe))
        output.append(piece, count);
    // The pipe has been read to its end by now, so the command is not cut off while writing. A
    // failure is recorded without throwing, and the caller still gets the output.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

} // namespace test
