#include "tests/fuzz/target.h"
#include "tests/support/test_storage.h"

#include <gtest/gtest.h>
#include <iostream>

namespace fuzz {
namespace {

class Fuzz : public testing::TestWithParam<Target> {};

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(targets()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(Fuzz, TakesItsSeeds) {
    for (const std::string& seed : GetParam().make_seeds())
        GetParam().run(seed);
}

TEST_P(Fuzz, SurvivesWhatOnceBrokeIt) {
    const auto folder = std::filesystem::path(FINDINGS_DIR) / GetParam().name;
    if (!exists(folder)) return;
    for (const auto& finding : std::filesystem::directory_iterator(folder)) {
        // A crash would take a trace down with it.
        std::cerr << finding.path().filename() << '\n';
        GetParam().run(test::read_file(finding));
    }
}

} // namespace
} // namespace fuzz
