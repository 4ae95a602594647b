#pragma once

#include <filesystem>

namespace test {

/// Makes every further read fail on this process's open descriptors of a file, as when its card is
/// pulled out.
void fail_reads_of(const std::filesystem::path& file);

} // namespace test
