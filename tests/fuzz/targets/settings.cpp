// Any bytes as the settings of the running program.

#include "tests/fuzz/small_program.h"
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

void run(std::string_view input) {
    run_small_program(u"%app_path%/Settings.xml", input);
}

std::vector<std::string> make_seeds() {
    return {
        R"(<Settings><General Language="%app_path%/skins/default/default.skin"/>
           <Filelist CurrentFolder="/" SelectedPath="\z.wav"/></Settings>)",
        R"(<?xml version="1.0" encoding="UTF-8"?><!-- A comment --><Settings>
           <Filelist CurrentFolder="%windows%/../Program Files\*" SelectedPath="&#1071;&amp;"/></Settings>)",
    };
}

const bool added = add_target({"settings", run, make_seeds});

} // namespace
} // namespace fuzz
