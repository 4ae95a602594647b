// Any bytes as the skin of the running program, whose controls it then lays out.

#include "app/skins.h"
#include "tests/fuzz/small_program.h"
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

void run(std::string_view input) {
    run_small_program(app::default_skin, input);
}

const bool added = add_target({"skin_in_use", run, small_skins});

} // namespace
} // namespace fuzz
