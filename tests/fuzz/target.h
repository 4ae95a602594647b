#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One kind of input that must not crash or hang the program, whatever its bytes are. Each has a
/// file in targets/ that ends with
///
///     const bool added = add_target({"name", run, make_seeds});
///
/// `scripts/fuzz name` searches for bad inputs. Those kept in findings/name/ are replayed by the
/// ordinary tests.
struct Target {
    std::string_view name;
    /// Leaves nothing behind. It may use EXPECT and ASSERT: a failure counts as a finding.
    void (*run)(std::string_view input);
    /// Valid inputs to start from.
    std::vector<std::string> (*make_seeds)();
    /// Puts right the checksums of a mutated input, which would else be refused at the door.
    void (*repair)(std::span<std::uint8_t> input) = nullptr;
};

bool add_target(const Target& target);
const std::vector<Target>& targets();

} // namespace fuzz
