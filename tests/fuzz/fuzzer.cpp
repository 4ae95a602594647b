// libFuzzer's entry points. FUZZ_TARGET names the target. With FUZZ_SEEDS set, the program only
// writes that target's seeds into that folder.

#include "tests/fuzz/target.h"
#include "tests/support/test_storage.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace {

const fuzz::Target& find_target() {
    const char* const name = std::getenv("FUZZ_TARGET");
    for (const fuzz::Target& target : fuzz::targets())
        if (name && target.name == name) return target;
    std::cerr << "FUZZ_TARGET names no target\n";
    std::exit(2);
}

const fuzz::Target* target = nullptr;

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

int LLVMFuzzerInitialize(int*, char***) {
    target = &find_target();
    if (const char* const folder = std::getenv("FUZZ_SEEDS")) {
        int number = 0;
        for (const std::string& seed : target->make_seeds())
            test::write_file(std::filesystem::path(folder) / std::to_string(++number), seed);
        std::exit(0);
    }
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                    unsigned random) {
    size = LLVMFuzzerMutate(data, size, room);
    // A wrong checksum is worth trying too, now and then.
    if (target->repair && random % 16 != 0) target->repair({data, size});
    return size;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run({reinterpret_cast<const char*>(data), size});
    if (testing::Test::HasFailure()) std::abort();
    return 0;
}
}
