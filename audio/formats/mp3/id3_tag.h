#pragma once

#include "audio/formats/file_window.h"

#include <optional>
#include <string>
#include <string_view>

namespace audio {

/// The ID3 version 1 tag at the end of a file. Without one, every field is empty.
struct ID3v1Tag {
    explicit ID3v1Tag(std::u16string_view path);

    std::u16string title;
    std::u16string artist;
    std::u16string album;
    std::u16string year;
    std::u16string comment;
    int track = 0; ///< 0 when the tag has none.
    int genre = 0;
    bool present = false;
};

/// The offset of the byte after the last "TAG" near the file's end.
std::optional<int> find_id3v1_tag(os::File& file);

/// The offset of what follows the ID3 version 2 tags at a file's start: 0 when there are none, and
/// the file's size when they are cut off.
int skip_id3v2_tags(FileWindow& window);

} // namespace audio
