/*
 * Finds a free numbered path by counting, then probing. The folder is listed for the highest
 * number in use with the prefix, and candidates from the next number on are tested until one is
 * not taken. If a name is too long, the prefix is shortened and the search starts afresh.
 */
#include "app/unique_file_name.h"

#include "base/liba/conversions.h"
#include "base/os/finder.h"
#include "base/os/path.h"
#include "platform/storage/folders.h"
#include "platform/text/unicode.h"

#include <algorithm>

namespace app {
namespace {

constexpr std::size_t least_digits = 3;

int highest_number(std::u16string_view folder, std::u16string_view prefix) {
    os::FileFinder finder;
    finder.find(folder, std::u16string(prefix) + u'*', u"*");

    int highest = 0;
    for (const std::u16string& path : finder.paths()) {
        int number = 0;
        // With the prefix "Tone", "Tone007.mp3" leaves "007" and counts as 7, whatever its
        // extension. A rest that does not parse is passed over.
        if (liba::parse_int(os::get_file_stem(path).erase(0, prefix.size()), number))
            highest = std::max(highest, number);
    }
    return highest;
}

std::u16string numbered_path(std::u16string_view folder, std::u16string_view prefix, long number,
                             std::u16string_view extension) {
    using liba::operator<<;
    std::string digits = liba::format_number(number);
    if (digits.size() < least_digits) digits.insert(0, least_digits - digits.size(), '0');

    std::u16string path = os::remove_trailing_separator(folder);
    path << u"/" << prefix << digits << u"." << extension;
    return path;
}

std::u16string without_last_but_one(std::u16string_view text) {
    // Needs at least two code units, or the subtraction wraps around. "Melody" becomes "Meloy".
    std::size_t kept = text.size() - 2;
    // When the unit to drop is a low surrogate, its high half goes with it.
    if (kept > 0 && platform::is_low_surrogate(text[kept])) --kept;
    return std::u16string(text.substr(0, kept)) + text.back();
}

} // namespace

std::u16string make_unique_file_name(std::u16string_view folder, std::u16string_view prefix,
                                     std::u16string_view extension) {
    // The first try can be taken by a folder or a dangling link, or by a number too large to have
    // been counted.
    for (long number = highest_number(folder, prefix) + 1L;; ++number) {
        std::u16string path = numbered_path(folder, prefix, number, extension);
        const platform::NameState state = platform::name_state(os::expand_path(path));
        // Each round shortens the prefix, so the recursion ends. At one unit the path is returned
        // even if too long.
        if (state == platform::NameState::too_long && prefix.size() > 1)
            return make_unique_file_name(folder, without_last_but_one(prefix), extension);
        if (state != platform::NameState::taken) return path;
    }
}

} // namespace app
