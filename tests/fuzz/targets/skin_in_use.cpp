// Any bytes as the skin of the running program, whose controls it then lays out.

#include "tests/fuzz/small_program.h"
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

const bool added = add_target({"skin_in_use", run_small_program, small_skins});

} // namespace
} // namespace fuzz
