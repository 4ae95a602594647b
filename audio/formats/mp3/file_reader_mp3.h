#pragma once

#include "audio/formats/file_reader.h"
#include "audio/formats/file_window.h"
#include "audio/formats/mp3/mp3_header.h"
#include "audio/pipeline/blocks.h"

#include <deque>

namespace audio {

/// Reads MPEG audio frame by frame, without decoding it. A file counts as MPEG audio when two
/// frames in a row agree, or when it is empty. The first frame gives the format of the whole file,
/// and the bit rate at which bytes are turned into seconds.
class FileReaderMP3 final : public Provider<MP3Data>, public FileReader {
public:
    explicit FileReaderMP3(std::u16string_view path);

    /// One frame, whatever the count. Tags and other bytes between frames are skipped. After a
    /// seek come some lead-in frames, which leave the position alone.
    MP3Data read(int count) override;

    int channels() const override { return first_.channels; }
    int sample_rate() const override { return first_.sample_rate; }
    int bitrate() const override { return first_.kilobits_per_second * 1000; }

    int seconds_to_units(double seconds) const override;
    double units_to_seconds(int units) const override;
    int backlog_units(int frames) const override;
    /// Moves by whole frames, so up to one further than asked.
    bool play_forward(int units) override;

private:
    struct Frame {
        int offset = 0;
        MP3Header header;
    };

    /// How a frame that was handed out moved the position.
    struct Stride {
        int frame_length = 0;
        int skipped_after = 0;
    };

    void move_to(int units) override;
    std::optional<int> find_audio();
    std::optional<Frame> sync(int offset);
    std::optional<Frame> next_frame();
    void skip_to(int offset);

    FileWindow window_{file_};
    MP3Header first_;
    int first_offset_ = 0;
    /// Where the next frame is looked for: at the position, or before it during a lead-in.
    int cursor_ = 0;
    /// Whether the frame handed out last ends at the cursor, so that a frame there follows on it.
    bool is_cursor_due_ = false;
    /// The latest comes first.
    std::deque<Stride> recent_;
};

} // namespace audio
