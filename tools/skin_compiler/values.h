#pragma once

#include "gui/paint/color.h"
#include "gui/paint/point.h"
#include "tools/skin_compiler/mistake.h"

#include <map>
#include <string>
#include <vector>

// The values in a source's attributes. Each function fails, at the given place, on a bad one.
namespace skin_compiler {

class Variables {
public:
    /// A sum is worked out at once, so that the variable can stand in a product.
    void define(const std::string& name, const std::string& text, const Place& place);

    /// Replaces each "$name" with its value, and "$$" with "$".
    std::string expand(const std::string& text, const Place& place) const;

private:
    std::map<std::string, std::string> values_;
};

struct Range {
    int low;
    int high;
};

std::vector<std::string> split_words(const std::string& text);

/// Each word is a whole number, or a sum of products and quotients such as "240-2*8".
std::vector<int> parse_numbers(const std::string& text, Range range, const Place& place);
int parse_integer(const std::string& text, const Place& place);
tessel::Point parse_point(const std::string& text, const Place& place);

/// "#RRGGBB", or "#RRGGBBXX" with the fourth byte.
tessel::Color parse_color(const std::string& text, const Place& place);

std::u16string parse_text(const std::string& text, const Place& place);
std::u16string parse_font(const std::string& text, const Place& place);

} // namespace skin_compiler
