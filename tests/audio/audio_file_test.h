/*
 * Gives the audio tests what they share: ways to pull all sound out of a provider or chain, to
 * build blocks of PCM, to collect pushed blocks and to compare two sounds. AudioFileTest writes
 * bytes to a temporary storage and opens them as a chain, which pull_sound then empties from its
 * current position on.
 */
#pragma once

#include "audio/formats/play_chain.h"
#include "tests/support/test_audio.h"
#include "tests/support/test_storage.h"

#include <cmath>
#include <gmock/gmock.h>

namespace test {

/// The bytes of PCM that a provider gives until it has no more.
inline std::string pull_bytes(audio::Provider<audio::PCMData>& provider) {
    std::string bytes;
    // An empty block is the sign of the end, and the loop relies on it.
    for (auto block = provider.read(16384); !block.buffer.empty(); block = provider.read(16384))
        bytes.append(reinterpret_cast<const char*>(block.buffer.data()), block.buffer.length());
    return bytes;
}

inline std::vector<std::int16_t> to_samples(std::span<const std::uint8_t> bytes) {
    // An odd last byte is dropped: 5 bytes give 2 samples. Copying byte by byte asks nothing of
    // the alignment of the source.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<std::uint8_t*>(samples.data()));
    return samples;
}

/// The rest of a chain that delivers 16 bits.
inline Sound pull_sound(audio::PlayChain& chain) {
    return {chain.reader().channels(), chain.reader().sample_rate(),
            to_samples(as_bytes(pull_bytes(chain.provider())))};
}

/// The root mean square of the difference, over what both have.
inline double rms_difference(const Sound& a, const Sound& b) {
    // A missing tail goes unnoticed here, so lengths need a check of their own. If either sound is
    // empty the result is not a number, which fails a comparison with a limit.
    const std::size_t count = std::min(a.samples.size(), b.samples.size());
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += std::pow(a.samples[i] - b.samples[i], 2);
    return std::sqrt(sum / static_cast<double>(count));
}

inline audio::PCMData make_pcm(std::span<const std::int16_t> samples, int channels, int rate) {
    // The samples of all channels are interleaved, and their count must be a multiple of the
    // channels, or the copy would not fit the block.
    auto block = audio::PCMData::allocate(std::ssize(samples) / channels, channels, rate);
    std::ranges::copy(samples, block.writable_samples().begin());
    return block;
}

/// Keeps what is pushed to it.
template <typename Block>
struct Collector : audio::Consumer<Block> {
    void on_data(const Block& block) override {
        bytes.append(reinterpret_cast<const char*>(block.buffer.data()), block.buffer.length());
    }

    std::string bytes;
};

class AudioFileTest : public testing::Test {
protected:
    // The extension names no format, so a file is recognized by its contents.
    static constexpr std::u16string_view path = u"\\tune.any";

    std::unique_ptr<audio::PlayChain> open(std::string_view bytes) {
        // Every call replaces the file of the one before.
        storage.write(path, bytes);
        return audio::PlayChain::create(path);
    }

    TestStorage storage;
};

} // namespace test
