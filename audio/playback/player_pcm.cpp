/*
 * Forwards the player's calls to its thread object, which works under the same lock that this
 * stage inherits from Consumer.
 */
#include "audio/playback/player_pcm.h"

#include "audio/formats/file_reader.h"
#include "audio/playback/player_pcm_impl.h"
#include "base/os/fatal_error.h"

namespace audio {

PlayerPCM::PlayerPCM() : impl_(std::make_unique<PlayerPCMImpl>(*this, lock_)) {}

PlayerPCM::~PlayerPCM() = default;

bool PlayerPCM::play() {
    return impl_->play();
}

bool PlayerPCM::stop() {
    return impl_->stop();
}

int PlayerPCM::latency() const {
    return impl_->latency();
}

void PlayerPCM::seek(FileReader& reader, int units) {
    // Held across both steps: otherwise the thread could queue a block from the old place after
    // the seek, or lose one already pulled from the new place.
    const liba::Lock lock(lock_);
    reader.seek_units(units);
    impl_->drop_queued();
}

int PlayerPCM::heard_position(const FileReader& reader) const {
    const liba::Lock lock(lock_);
    return std::max(reader.position_units() - reader.backlog_units(latency()), 0);
}

void PlayerPCM::on_data(const PCMData&) {
    os::fatal_error(u"PlayerPCM::on_data", u"on_data unexpected - player is active object");
}

} // namespace audio
