#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace liba {

/// The texts of a language file, by key.
///
/// An entry is a key, white space, and the text up to the line's end. After a key that ends in
/// '=' the text starts at once, blanks included. A line that starts with "//" is a comment.
class StringTranslator {
public:
    StringTranslator() = default;
    /// Names the file even when it does not load.
    explicit StringTranslator(std::u16string_view path);

    /// Adds the file's entries, which win over earlier ones. False when it cannot be opened.
    bool load(std::u16string_view path);

    /// The key's text, or `fallback` itself, which must outlive the result.
    const std::u16string& translate(std::u16string_view key, const std::u16string& fallback) const;

    const std::u16string& file_name() const { return file_name_; }

private:
    void parse(std::u16string_view text);

    std::map<std::u16string, std::u16string, std::less<>> entries_;
    std::u16string file_name_;
};

} // namespace liba
