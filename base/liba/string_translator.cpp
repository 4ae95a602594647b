#include "base/liba/string_translator.h"

#include "base/liba/conversions.h"
#include "base/liba/read_text.h"
#include "base/os/file.h"

namespace liba {
namespace {

constexpr int largest_file = 4 << 20;

} // namespace

StringTranslator::StringTranslator(std::u16string_view path) : file_name_(path) {
    load(path);
}

bool StringTranslator::load(std::u16string_view path) {
    os::File file(path, os::File::mode_read);
    if (file.has_errors() || file.size() > largest_file) return false;
    parse(read_text(file, largest_file));
    file_name_ = path;
    return true;
}

void StringTranslator::parse(std::u16string_view text) {
    while (!text.empty()) {
        text = skip_whitespace(text);
        std::u16string_view key = read_token(text);
        if (key.starts_with(u"//"))
            key = {};
        else if (key.ends_with(u'='))
            key.remove_suffix(1);
        else
            text = skip_whitespace(text);

        const std::u16string_view line = text.substr(0, text.find_first_of(u"\r\n"));
        text.remove_prefix(line.size());
        if (!key.empty()) entries_[std::u16string(key)] = line;
    }
}

const std::u16string& StringTranslator::translate(std::u16string_view key,
                                                  const std::u16string& fallback) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? fallback : entry->second;
}

} // namespace liba
