#pragma once

#include "platform/storage/registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The registry in its written form:
///
///     [HKEY_CURRENT_USER\Software\LUMO]
///     "Log"=dword:00000001
///     "Name"="text, with \\ for a backslash, \" for a quote and \x000a for other characters"
///
/// Any other line means nothing, but is written back as it came, so that a change made by the
/// program costs a person none of their comments or typing errors.
class RegistryText {
public:
    explicit RegistryText(std::string_view text = {});

    bool has_key(std::u16string_view key) const;
    std::optional<RegistryValue> get(std::u16string_view key, std::u16string_view name) const;

    /// Both are false for a key that cannot stand on a line.
    [[nodiscard]] bool add_key(std::u16string_view key);
    [[nodiscard]] bool set(std::u16string_view key, std::u16string_view name,
                           const RegistryValue& value);

    std::string to_string() const;

private:
    struct Line {
        std::string text;
        std::u16string name;
        std::optional<RegistryValue> value;

        bool sets(std::u16string_view wanted) const;
    };

    /// A line that starts with '[' and all up to the next one.
    struct Section {
        std::optional<std::u16string> key;
        std::vector<Line> lines;

        bool is(std::u16string_view wanted) const;
    };

    void add_line(std::string_view text);

    std::vector<Section> sections_{1};
};

} // namespace platform
