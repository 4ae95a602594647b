/*
 * Plays the chosen file and follows the position being heard. play() builds a chain and links it
 * to the player, the position timer calls follow_playing() to move the bar and stop at the finish,
 * and stop() undoes it all. A null chain_ means that nothing is loaded, and the other methods
 * check for it.
 */
#include "app/form_main.h"

#include "platform/shell/system_info.h"

#include <algorithm>

namespace app {
namespace {

/// How many presses of an arrow key lead through a whole file.
constexpr int skips_per_file = 20;

} // namespace

void FormMain::play(std::u16string_view path, int start) {
    kill_timer(delayed_play_timer_);
    // A file's decoder may hold megabytes, so the last one goes first.
    unload();
    chain_ = audio::PlayChain::create(path);
    // Failures go through stop() so that the play button doesn't stay checked.
    if (!chain_) return stop();

    audio::connect(chain_->provider(), &player_);
    if (start > 0) chain_->reader().seek_units(start);
    if (!player_.play()) return stop();

    save_panel_.play.set_checked(true);
    position_bar_.set_position(0);
}

void FormMain::stop() {
    kill_timer(delayed_play_timer_);
    unload();
    save_panel_.play.set_checked(false);
    position_bar_.set_position(0);
}

void FormMain::unload() {
    player_.stop();
    // The player is stopped and unlinked before the chain is destroyed, or it could be left with a
    // link to a dead provider.
    if (chain_) audio::connect(chain_->provider(), nullptr);
    chain_.reset();
}

int FormMain::get_position() const {
    return chain_ ? player_.heard_position(chain_->reader()) : 0;
}

void FormMain::on_seek(tessel::Control& sender, double ratio) {
    if (&sender != &position_bar_ || !chain_) return;
    audio::FileReader& reader = chain_->reader();
    // Never before the marked start: with a length of 1000 and a start of 300, a ratio of 0.1
    // seeks to 300.
    player_.seek(reader, std::max(static_cast<int>(reader.length_units() * ratio), start_));
}

void FormMain::skip(int direction) {
    if (!chain_) return;
    const int length = chain_->reader().length_units();
    const int step = length / skips_per_file;
    const int position = get_position();
    // For a length of 2000 a step is 100. Right from 1950 stops at 2000; left goes no further back
    // than start_.
    player_.seek(chain_->reader(), direction > 0 ? position + std::min(step, length - position)
                                                 : std::max(position - step, start_));
}

void FormMain::follow_playing() {
    if (!chain_) return;
    platform::SystemIdleTimerReset();

    const int position = get_position();
    // If a file that claimed 1000 units turns out to have 1040, the finish follows to 1040 and
    // playing goes on.
    if (is_finish_the_end_) finish_ = std::max(finish_, chain_->reader().length_units());
    if (finish_ < 1 || position < finish_) {
        position_bar_.set_position_in_range(0, chain_->reader().length_units(), position);
        return;
    }
    stop();
    // Reaching the end while marking has the same effect as a finish there. A user back at the
    // file list is left where he is.
    if (!file_panel_.is_shown()) show_panel(save_panel_);
}

} // namespace app
