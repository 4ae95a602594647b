/*
 * Synthesizes a short tune and stores it as a sound file. The notes of the score are mixed by
 * strike into one buffer of floats, which to_wav turns into 16-bit samples behind a header. Main
 * asks for it only when the mounts are new and usable.
 */
#include "platform/desktop/first_tune.h"

#include "platform/storage/byte_writer.h"
#include "platform/storage/open_file.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <tuple>
#include <vector>

namespace platform {
namespace {

constexpr int sample_rate = 22050;
constexpr int beat_length = sample_rate / 4;
constexpr int beats_per_bar = 8;
constexpr int ring_length = 2 * sample_rate;

/// MIDI note numbers; 0 is a rest.
struct Bar {
    int bass;
    int melody[beats_per_bar];
};

constexpr Bar score[] = {
    {50, {74, 78, 81, 0, 83, 81, 78, 0}}, {47, {76, 78, 74, 0, 71, 0, 74, 76}},
    {55, {79, 0, 83, 81, 79, 0, 74, 0}},  {57, {76, 73, 76, 81, 0, 0, 69, 73}},
    {50, {74, 78, 81, 0, 86, 85, 81, 0}}, {47, {83, 81, 78, 0, 74, 0, 76, 78}},
    {55, {79, 83, 0, 79, 76, 0, 73, 76}}, {50, {74, 0, 81, 0, 86, 0, 0, 0}},
};

/// Adds a struck chime: a few partials, of which the higher are softer and die away sooner.
void strike(std::span<float> samples, int note) {
    // Nothing clamps the mix later, so all the chimes that ring at once must stay within 32767
    // together.
    constexpr double loudness = 6000;
    constexpr double decay_per_second = 3.5;
    const double pitch = 440 * std::exp2((note - 69) / 12.0);

    for (const double partial : {1.0, 2.0, 4.2}) {
        const std::complex rate(-decay_per_second * partial,
                                2 * std::numbers::pi * pitch * partial);
        const std::complex turn = std::exp(rate / double{sample_rate});
        // It starts as a real number, so the imaginary part, which is the sound, rises from zero
        // without a click.
        std::complex wave(loudness / (partial * partial));
        // Each partial stops once it has faded by e^-7, about a thousandth: 2 s at 3.5 per second,
        // or 1 s at 7.
        for (float& sample : samples.first(static_cast<std::size_t>(ring_length / partial))) {
            sample += static_cast<float>(wave.imag());
            wave *= turn;
        }
    }
}

std::vector<float> play_score() {
    // The extra ring_length keeps the last strike inside the span: 64 beats of 5512 samples and
    // 44100 more make 396868.
    std::vector<float> samples(std::size(score) * beats_per_bar * beat_length + ring_length);
    std::span<float> rest = samples;
    for (const Bar& bar : score) {
        strike(rest, bar.bass);
        for (const int note : bar.melody) {
            if (note != 0) strike(rest, note);
            rest = rest.subspan(beat_length);
        }
    }
    return samples;
}

/// Mono, 16 bits.
std::string to_wav(const std::vector<float>& samples) {
    const std::size_t data_size = 2 * samples.size();
    ByteWriter wav;
    wav.letters("RIFF");
    // RIFF counts what follows this field: 4 bytes of "WAVE", 24 of format and 8 of data header,
    // then the samples.
    wav.u32(36 + data_size);
    wav.letters("WAVEfmt ");
    wav.u32(16);
    wav.u16(1); // PCM
    wav.u16(1); // Channels
    wav.u32(sample_rate);
    wav.u32(2 * sample_rate);
    wav.u16(2); // Bytes to a frame
    wav.u16(16);
    wav.letters("data");
    wav.u32(data_size);
    for (const float sample : samples)
        wav.u16(static_cast<int>(sample));
    return {wav.bytes.begin(), wav.bytes.end()};
}

} // namespace

void write_first_tune() {
    std::ignore = replace_file(u"\\My Documents\\Morning chime.wav", to_wav(play_score()));
}

} // namespace platform
