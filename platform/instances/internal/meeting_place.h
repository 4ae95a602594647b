#pragma once

#include "platform/storage/internal/descriptor.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The hidden folder of the store where one user's processes keep their locks and sockets.
/// It is made when missing.
class MeetingPlace {
public:
    MeetingPlace();

    bool is_valid() const { return static_cast<bool>(folder_); }

    /// Short enough for a socket's address however long the store's path is, and good for as long
    /// as this object lives.
    std::string path(std::string_view name) const;

    std::vector<std::string> names_ending_in(std::string_view suffix) const;

private:
    Descriptor folder_;
};

} // namespace platform
