/*
 * Uses dup2() to put a write-only descriptor in place of each open one of the file, so that their
 * numbers stay valid but reading from them fails.
 */
#include "tests/support/read_failure.h"

#include <fcntl.h>
#include <unistd.h>

namespace test {

void fail_reads_of(const std::filesystem::path& file) {
    const int write_only = open(file.c_str(), O_WRONLY);
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        if (std::filesystem::equivalent(descriptor, file, gone))
            dup2(write_only, std::stoi(descriptor.path().filename()));
    }
    close(write_only);
}

} // namespace test
