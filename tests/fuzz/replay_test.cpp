/*
 * Runs the registered fuzz targets under googletest. One suite feeds a target its own seeds, and
 * another replays the files kept in the folders that once_broken names. A last test checks the
 * other direction: a folder in FINDINGS_DIR that once_broken lacks is a failure.
 */
#include "tests/fuzz/target.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>
#include <iostream>

namespace fuzz {
namespace {

class Fuzz : public testing::TestWithParam<Target> {};

// The target's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores, which is what googletest accepts there.
INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(targets()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(Fuzz, TakesItsSeeds) {
    for (const std::string& seed : GetParam().make_seeds())
        GetParam().run(seed);
}

/// The targets that have a folder of findings.
constexpr std::string_view once_broken[] = {"audio", "skin_in_use"};

class Findings : public testing::TestWithParam<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(, Findings, testing::ValuesIn(once_broken),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(Findings, SurvivesWhatOnceBrokeIt) {
    const auto target = std::ranges::find(targets(), GetParam(), &Target::name);
    ASSERT_NE(target, targets().end());
    const auto folder = std::filesystem::path(FINDINGS_DIR) / target->name;
    // Without this, an empty folder would let the loop below pass with nothing replayed.
    ASSERT_TRUE(exists(folder) && !is_empty(folder)) << folder;

    for (const auto& finding : std::filesystem::directory_iterator(folder)) {
        // A crash would take a trace down with it.
        std::cerr << finding.path().filename() << '\n';
        target->run(test::read_file(finding));
    }
}

TEST(FindingFolders, AreAllReplayed) {
    for (const auto& folder : std::filesystem::directory_iterator(FINDINGS_DIR))
        EXPECT_THAT(once_broken, testing::Contains(folder.path().filename().native()));
}

} // namespace
} // namespace fuzz
