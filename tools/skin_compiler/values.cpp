#include "tools/skin_compiler/values.h"

#include "gui/skin/skin_format.h"
#include "platform/text/unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

namespace skin_compiler {
namespace {

/// Doubles hold every 32-bit number exactly, and cannot overflow on the way to the range check.
std::optional<double> take_product(std::string_view& text) {
    double product = 1;
    for (char operation = '*';; text.remove_prefix(1)) {
        std::int64_t factor = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), factor);
        if (error != std::errc() || (operation == '/' && factor == 0)) return std::nullopt;
        product = operation == '*' ? product * factor : std::trunc(product / factor);
        text = {end, text.end()};
        if (!text.starts_with('*') && !text.starts_with('/')) return product;
        operation = text.front();
    }
}

std::optional<double> evaluate(std::string_view text) {
    double sum = 0;
    for (char operation = '+'; operation == '+' || operation == '-'; text.remove_prefix(1)) {
        const auto term = take_product(text);
        if (!term) break;
        sum += operation == '+' ? *term : -*term;
        if (text.empty()) return sum;
        operation = text.front();
    }
    return std::nullopt;
}

std::vector<int> parse_exactly(std::size_t count, const std::string& text, Range range,
                               const Place& place) {
    auto numbers = parse_numbers(text, range, place);
    if (numbers.size() != count)
        place.fail(in_quotes(text) + " is not " + (count == 1 ? "one number" : "two numbers"));
    return numbers;
}

bool is_name_character(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

} // namespace

void Variables::define(const std::string& name, const std::string& text, const Place& place) {
    const std::string value = expand(text, place);
    values_[name] = evaluate(value) ? std::to_string(parse_integer(value, place)) : value;
}

std::string Variables::expand(const std::string& text, const Place& place) const {
    std::string result;
    for (auto next = text.begin(); next != text.end();) {
        const bool starts_name = *next == '$' && (++next == text.end() || *next != '$');
        if (!starts_name) {
            result += *next++;
        } else {
            const std::string name(next, std::find_if_not(next, text.end(), is_name_character));
            const auto found = values_.find(name);
            if (found == values_.end()) place.fail("unknown variable " + in_quotes('$' + name));
            result += found->second;
            next += std::ssize(name);
        }
    }
    return result;
}

std::vector<std::string> split_words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<int> parse_numbers(const std::string& text, Range range, const Place& place) {
    std::vector<int> numbers;
    for (const std::string& word : split_words(text)) {
        const auto number = evaluate(word);
        if (!number) place.fail(in_quotes(word) + " is not a number");
        if (!(*number >= range.low && *number <= range.high))
            place.fail(word + " is out of range: " + std::to_string(range.low) + " to " +
                       std::to_string(range.high));
        numbers.push_back(static_cast<int>(*number));
    }
    return numbers;
}

int parse_integer(const std::string& text, const Place& place) {
    return parse_exactly(1, text, {INT32_MIN, INT32_MAX}, place)[0];
}

tessel::Point parse_point(const std::string& text, const Place& place) {
    const auto numbers = parse_exactly(2, text, {INT16_MIN, INT16_MAX}, place);
    return {numbers[0], numbers[1]};
}

tessel::Color parse_color(const std::string& text, const Place& place) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        place.fail(in_quotes(text) + " is not a colour like #FFB020");
    const std::string digits = text.substr(1) + "00";
    const auto byte = [&](std::size_t index) {
        return static_cast<std::uint8_t>(std::stoi(digits.substr(2 * index, 2), nullptr, 16));
    };
    return {byte(0), byte(1), byte(2), byte(3)};
}

std::u16string parse_text(const std::string& text, const Place& place) {
    auto wide = platform::from_utf8(text);
    if (!wide) place.fail("the text is not UTF-8");
    if (wide->size() > tessel::longest_skin_string)
        place.fail("the text is too long: a skin's strings hold 1000 characters");
    return std::move(*wide);
}

std::u16string parse_font(const std::string& text, const Place& place) {
    std::istringstream stream(text);
    int height = 0, bold = 0, italic = 0, underline = 0;
    if (!(stream >> height >> bold >> italic >> underline))
        place.fail(in_quotes(text) + " is not a font like \"14 1 0 0 Tahoma\"");
    return parse_text(text, place);
}

} // namespace skin_compiler
