#pragma once

#include <stdexcept>
#include <string>

namespace skin_compiler {

/// Something wrong in a source. Its text reads "file:line: what is wrong".
class Mistake : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A line of a source file.
struct Place {
    std::string file;
    int line = 1;

    [[noreturn]] void fail(const std::string& complaint) const {
        throw Mistake(file + ':' + std::to_string(line) + ": " + complaint);
    }
};

inline std::string in_quotes(const std::string& text) {
    return '"' + text + '"';
}

} // namespace skin_compiler
