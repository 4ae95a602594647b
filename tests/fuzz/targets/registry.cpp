// Any bytes as the registry file: it can be read, and a write changes one value and no other.

#include "base/os/registry.h"
#include "base/os/log.h"
#include "platform/text/code_page.h"
#include "tests/fuzz/target.h"
#include "tests/support/test_storage.h"

#include <gtest/gtest.h>

namespace fuzz {
namespace {

void run(std::string_view input) {
    const test::TestStorage storage;
    storage.write(u"%windows%/registry.reg", input);
    const platform::RegistryKey key = *os::split_registry_path(os::switches_key);
    // Taken before the write, to be compared with what is there after it.
    const auto flicker = platform::find_registry_entry(key, u"Flicker").value;

    // The input serves twice, as the file and as the text to write. An input shorter than 100
    // bytes is used whole.
    const std::u16string text = platform::from_ansi(input.substr(0, 100));
    ASSERT_TRUE(os::write_registry_string(os::switches_key, u"Sound", text));
    EXPECT_TRUE(platform::find_registry_entry(key, u"Sound").value ==
                platform::RegistryValue(text));
    EXPECT_TRUE(platform::find_registry_entry(key, u"Flicker").value == flicker);
}

// The seed mixes line endings, equals signs with and without spaces, and escapes, and has a Sound
// of another type under a second key.
std::vector<std::string> make_seeds() {
    return {"\xEF\xBB\xBF; A comment\r\n[HKEY_CURRENT_USER\\Software\\LUMO]\r\n"
            "\"Log\"=dword:00000001\n\"Flicker\" = \"\\\\ \\\" \\x042f Я\"\n\"Sound\"=\"old\"\n"
            "[HKEY_USERS\\Other]\n\"Sound\"=dword:ffffffff"};
}

const bool added = add_target({"registry", run, make_seeds});

} // namespace
} // namespace fuzz
