/*
 * Keeps the targets in a function-local static, so that add_target() works during static
 * initialisation, whatever the files' order.
 */
#include "tests/fuzz/target.h"

namespace fuzz {
namespace {

std::vector<Target>& registry() {
    static std::vector<Target> all;
    return all;
}

} // namespace

bool add_target(const Target& target) {
    registry().push_back(target);
    return true;
}

const std::vector<Target>& targets() {
    return registry();
}

} // namespace fuzz
