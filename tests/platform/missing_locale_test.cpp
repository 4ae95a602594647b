/*
 * Makes newlocale fail for every locale but "C" and checks, in a child process, that lower-casing
 * still works.
 */
#include "platform/text/unicode.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

bool has_locales = true;

TEST(Unicode, CaseMappingGoesOnWhereNoLocaleIsInstalled) {
    // A new process, in which nothing has asked for a locale yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto map_case = [] {
        has_locales = false;
        // The exit code carries the result out of the child, where the changed flag also stays.
        std::_Exit(platform::to_lower(u"SONG") == u"song" ? 0 : 1);
    };
    EXPECT_EXIT(map_case(), testing::ExitedWithCode(0), "");
}

} // namespace

extern "C" locale_t __real_newlocale(int mask, const char* name, locale_t base);
// Linked in place of newlocale, with the real one behind it until the flag is cleared.
extern "C" locale_t __wrap_newlocale(int mask, const char* name, locale_t base) {
    return has_locales || name == std::string_view("C") ? __real_newlocale(mask, name, base)
                                                        : nullptr;
}
