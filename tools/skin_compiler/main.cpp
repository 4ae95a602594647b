/*
 * Compiles the source named by the first argument into the second, returning 1 when that fails and
 * 2 for a wrong argument count.
 */
#include "tools/skin_compiler/compiler.h"
#include "tools/skin_compiler/element.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: compile_skin SOURCE.xml OUTPUT.skin\n";
        return 2;
    }
    try {
        skin_compiler::compile(skin_compiler::read_file(argv[1], {argv[1]}), argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
