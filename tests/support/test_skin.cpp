/*
 * Compiles skin source text with the real skin compiler and puts the result where a device path
 * leads.
 */
#include "tests/support/test_skin.h"

#include "tools/skin_compiler/compiler.h"

namespace test {

std::u16string build_skin(const TestStorage& storage, const std::string& source,
                          std::u16string_view path) {
    // The wrapper adds no line break, so line numbers in the compiler's complaints still match the
    // source.
    const bool is_whole = source.find("<skin") != source.npos;
    skin_compiler::compile(is_whole ? source : "<skin>" + source + "</skin>",
                           storage.store() / "test.xml", storage.host_path(path));
    return std::u16string(path);
}

} // namespace test
