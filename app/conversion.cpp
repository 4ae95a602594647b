/*
 * Pulls a stretch of an audio file through a mixer, an MP3 encoder and a writer into a draft file.
 * The constructor links that chain and sets the state to running last; each step() then plays the
 * reader forward by a bounded amount, and the final one completes and publishes the draft. Once
 * the state has left running it never returns, and further steps do nothing.
 */
#include "app/conversion.h"

#include "audio/pipeline/work_limit.h"
#include "base/os/file_info.h"
#include "base/os/file_system.h"
#include "base/os/path.h"

namespace app {
namespace {

constexpr int ringtone_bitrate = 64000;

constexpr int largest_step_units = 5000;
/// Where units are whole blocks, that many would be minutes of audio for a cancel to wait on.
constexpr double longest_step_seconds = 5;

} // namespace

Conversion::Conversion(std::u16string_view source_path, std::u16string_view output_path, int start,
                       int finish)
    : output_path_(output_path), source_(audio::PlayChain::create(source_path)),
      encoder_(ringtone_bitrate), draft_(os::expand_path(output_path)) {
    const bool has_finish = finish >= 1;
    // The state is still failed here, so is_done() holds at once and step() never reaches the
    // missing source or writer.
    if (!source_ || (has_finish && finish <= start)) return;

    writer_.emplace(draft_.path());
    audio::FileReader& reader = source_->reader();
    reader.seek_units(start);
    // Read back, so that progress counts from where the reader really landed.
    start_ = reader.position_units();
    if (has_finish && finish < reader.length_units()) finish_ = finish;

    audio::connect(source_->provider(), &mixer_);
    audio::connect(mixer_, &encoder_);
    audio::connect(encoder_, &*writer_);
    state_ = State::running;
}

Conversion::~Conversion() {
    // The writer is declared after the encoder and so destroyed before it; the link must go first.
    audio::connect(encoder_, nullptr);
    // Without a successful publish, a file of this name would be somebody else's and must stay.
    if (is_published_ && !is_made()) os::FileInfo(output_path_).remove();
}

bool Conversion::has_free_space() const {
    if (!source_) return false;
    // Bits to bytes: at 64000 bits a second, 200 seconds need 1,600,000 bytes.
    const double needed = source_->reader().length_seconds() * encoder_.bitrate() / 8;
    return os::get_free_space(os::get_directory(output_path_)) > needed;
}

void Conversion::step() {
    if (is_done()) return;
    const audio::WorkLimit limit;
    audio::FileReader& reader = source_->reader();
    const int before = reader.position_units();
    int units = std::clamp(reader.seconds_to_units(longest_step_seconds), 1, largest_step_units);
    if (finish_) units = std::min(units, *finish_ - before);

    const bool has_more = reader.play_forward(units);
    const int after = reader.position_units();
    // A step moves nothing when less than a frame is left before the finish.
    const bool is_over = !has_more || after == before || (finish_ && after >= *finish_);

    // Errors are tested before the end, so a last step that failed can't count as made.
    if (reader.has_failed() || !encoder_.is_good() || !writer_->is_good())
        state_ = State::failed;
    else if (is_over)
        state_ = complete() ? State::made : State::failed;
}

double Conversion::progress() const {
    if (is_done()) return 1;
    const audio::FileReader& reader = source_->reader();
    const double stretch = finish_.value_or(reader.length_units()) - start_;
    return stretch > 0 ? std::clamp((reader.position_units() - start_) / stretch, 0.0, 1.0) : 0;
}

bool Conversion::complete() {
    // Flushing comes first, as it may still hand bytes to the writer; publishing comes last, after
    // all else has succeeded.
    encoder_.flush();
    is_published_ =
        encoder_.is_good() && writer_->size() > 0 && writer_->finish() && draft_.publish();
    return is_published_;
}

} // namespace app
