/*
 * Turns source text into a skin file and its pictures, passing it from elements to a Skin to
 * bytes. All of that is done in memory before the disk is touched.
 */
#include "tools/skin_compiler/compiler.h"

#include "tools/skin_compiler/skin_writer.h"
#include "tools/skin_compiler/source_reader.h"

#include <fstream>

namespace skin_compiler {
namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    if (!file.flush()) throw std::runtime_error("cannot write " + in_quotes(path.native()));
}

} // namespace

void compile(const std::string& source, const fs::path& source_path, const fs::path& output) {
    const Skin skin = read_skin(Element::parse(source, source_path));
    const Bytes compiled = write_skin(skin);

    // A bare file name has no parent path, so it is made absolute first.
    const fs::path folder = fs::absolute(output).parent_path();
    fs::create_directories(folder);
    // An alpha map left over from an earlier form of a picture would still be used.
    for (const auto& [name, bytes] : skin.picture_files)
        fs::remove(folder / (fs::path(name).stem() += "_8.png"));
    for (const auto& [name, bytes] : skin.picture_files)
        write_file(folder / name, bytes);
    // Comes last, so that a picture that cannot be written stops a new skin from appearing without
    // it.
    write_file(output, compiled);
}

} // namespace skin_compiler
