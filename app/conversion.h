#pragma once

#include "audio/encoding/encoder_mp3.h"
#include "audio/encoding/file_writer_mp3.h"
#include "audio/encoding/mixer.h"
#include "audio/formats/play_chain.h"
#include "platform/storage/draft.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace app {

/// Cuts a stretch out of an audio file into a mono MP3, step by step:
///
///     if (conversion.has_free_space())
///         while (!cancelled && !conversion.is_done()) conversion.step();
///
/// One thread at a time takes the steps. Any thread may ask how it is going.
class Conversion : liba::Nocopy {
public:
    /// The marks are in the units of the source's reader. A finish below 1 stands for the source's
    /// end. The output is written as a draft, and gets its name when it is whole, provided that
    /// nothing else has it.
    Conversion(std::u16string_view source_path, std::u16string_view output_path, int start,
               int finish);
    /// Removes the output file unless the ringtone was made.
    ~Conversion();

    /// Whether the output's volume could hold all of the source. False when that is not audio.
    bool has_free_space() const;

    /// Converts a little more. The last step completes the file, and there always is a last step.
    void step();

    /// Gives up the ringtone, even one that has been made. No step may be under way.
    void discard() { state_ = State::failed; }

    /// From 0 to 1.
    double progress() const;
    bool is_done() const { return state_ != State::running; }
    /// Whether the whole stretch was read, it held some audio, and every byte has been written.
    bool is_made() const { return state_ == State::made; }

private:
    enum class State { running, made, failed };

    [[nodiscard]] bool complete();

    const std::u16string output_path_;
    const std::unique_ptr<audio::PlayChain> source_;
    audio::Mixer mixer_;
    audio::EncoderMP3 encoder_;
    platform::Draft draft_;
    /// Empty when there is nothing to convert.
    std::optional<audio::FileWriterMP3> writer_;
    bool is_published_ = false;

    int start_ = 0;
    /// Empty when the stretch runs to the source's end.
    std::optional<int> finish_;
    std::atomic<State> state_ = State::failed;
};

} // namespace app
