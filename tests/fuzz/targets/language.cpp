// Any bytes as the language file of the running program.

#include "tests/fuzz/small_program.h"
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

void run(std::string_view input) {
    run_small_program(u"%app_path%/English.lng", input);
}

std::vector<std::string> make_seeds() {
    const std::u16string wide = u"\uFEFFHint Звонок \U0001F514\\n二\r\nMenu &Меню\nMy_device= \t\n";
    return {
        "// A comment\nHint Some words to wrap\\nand more\nMenu Men\xFC\nSelect= "
        "Go\nMenu_Exit\nBye\n"
        "Can't_make_ringtone No\nSteps Steps\nRATIO CENTER\n",
        std::string(reinterpret_cast<const char*>(wide.data()), 2 * wide.size()),
    };
}

const bool added = add_target({"language", run, make_seeds});

} // namespace
} // namespace fuzz
