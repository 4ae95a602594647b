#pragma once

#include "audio/pipeline/blocks.h"
#include "audio/pipeline/stage.h"

namespace audio {

/// The stage between a reader of coded blocks and whatever wants PCM.
template <typename T>
class BlockDecoderPCM : public Provider<PCMData>, public Consumer<T> {
public:
    /// Skips blocks that decode to nothing. What was decoded beyond `frames` comes first at the
    /// next read, even when the reader has moved meanwhile.
    PCMData read(int frames) override {
        const liba::Lock lock(this->lock_);
        while (pending_.buffer.empty()) {
            const T block = this->pull(blocks_for(frames));
            if (block.buffer.empty()) return {};
            pending_ = decode(block);
        }
        return pending_.take(frames);
    }

    void on_data(const T& block) override {
        const liba::Lock lock(this->lock_);
        push(decode(block));
    }

    virtual PCMData decode(const T& block) = 0;

    /// How many blocks to pull when that many frames are asked for.
    virtual int blocks_for(int /*frames*/) const { return 1; }

private:
    PCMData pending_;
};

} // namespace audio
