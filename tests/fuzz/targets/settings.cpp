// Any bytes as the settings: the paths in them can be followed, and survive being saved again.

#include "app/settings.h"
#include "base/liba/string_translator.h"
#include "base/os/file_info.h"
#include "base/os/finder.h"
#include "tests/fuzz/target.h"
#include "tests/support/test_storage.h"

#include <gtest/gtest.h>

namespace fuzz {
namespace {

// The saved settings are compared with those first loaded, not with the input, which may be
// malformed or hold things that loading drops.
void run(std::string_view input) {
    const test::TestStorage storage;
    storage.write(u"%app_path%/Settings.xml", input);
    const app::Settings settings = app::Settings::load();

    // The path comes from the input and may name any file in the storage: the first seed names the
    // settings file itself.
    liba::StringTranslator().load(settings.language_file);
    if (os::FileInfo(settings.current_folder).exists())
        os::FileFinder().find(settings.current_folder, u"*", u"*");

    ASSERT_TRUE(settings.save());
    EXPECT_TRUE(app::Settings::load() == settings);
}

// The second seed adds a declaration, a comment, a path with two dots, and character references:
// &#1071; stands for Я.
std::vector<std::string> make_seeds() {
    return {
        R"(<Settings><General Language="%app_path%/Settings.xml"/>
           <Filelist CurrentFolder="/" SelectedPath="\z.wav"/></Settings>)",
        R"(<?xml version="1.0" encoding="UTF-8"?><!-- A comment --><Settings>
           <Filelist CurrentFolder="%windows%/../Program Files\*" SelectedPath="&#1071;&amp;"/></Settings>)",
    };
}

const bool added = add_target({"settings", run, make_seeds});

} // namespace
} // namespace fuzz
