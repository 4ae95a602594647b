#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A hidden name under which a file is written, so that its real name shows it whole or not at
/// all, even when the process is killed. Keep the file open until it has its name: a draft that
/// nobody is writing counts as left over.
class Draft {
public:
    /// Picks a name beside `final_path` that cannot be guessed, and clears away the drafts that
    /// were left over there. It makes no file.
    explicit Draft(std::u16string_view final_path);
    /// Removes the file unless it got its name.
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    const std::u16string& path() const { return path_; }

    /// Gives the file its name. False when anything has that name, even a dangling link.
    [[nodiscard]] bool publish() const;
    /// Gives the file its name, in place of what has it.
    [[nodiscard]] bool publish_over() const;

private:
    bool move(int (*operation)(const char* from, const char* to)) const;

    std::u16string final_path_;
    std::u16string path_;
};

} // namespace platform
