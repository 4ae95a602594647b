/*
 * Makes test sounds, has command-line programs encode and decode them, and measures what comes
 * back. The pitch of the test tone rises steadily, so a decoded piece gives away its place in the
 * sweep; the generator and the measurement share the constants of that slope. Each outside program
 * gets a folder with one input and leaves its result there as a file called out. The other
 * functions build small WAV, Musepack and ID3 files byte by byte.
 */
#include "tests/support/test_audio.h"

#include "base/liba/byte_reader.h"
#include "platform/storage/byte_writer.h"
#include "tests/support/test_storage.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include <random>
#include <utility>

namespace test {
namespace {

constexpr int sweep_rate = 44100;
constexpr double longest_sweep = 15;
constexpr double lowest_hertz = 300;
constexpr double hertz_per_second = 200;
constexpr double turn = 2 * std::numbers::pi;

/// Runs a command in a folder that holds one file, and gives the file `out` that it leaves there.
std::string transform(std::string_view name, std::string_view bytes, std::string_view command) {
    const TemporaryFolder folder;
    write_file(folder.path() / name, bytes);
    run_command("cd " + shell_word(folder.path()) + " && " + std::string(command));
    return read_file(folder.path() / "out");
}

Sound parse_wav(std::string_view wav) {
    // The channel count is at byte 22 and the rate right after it; braces guarantee that the two
    // are read in that order.
    liba::ByteReader fields(as_bytes(wav), 22);
    Sound sound{.channels = fields.u16(), .sample_rate = fields.i32()};
    // Skips the tag and the 4-byte size after it. That size is not read: everything up to the end
    // counts as samples.
    const std::string_view data = wav.substr(wav.find("data") + 8);
    sound.samples.resize(data.size() / 2);
    std::copy_n(data.data(), sound.samples.size() * 2,
                reinterpret_cast<char*>(sound.samples.data()));
    return sound;
}

/// The Goertzel filter.
double power_at(std::span<const double> samples, double cycles_per_sample) {
    const double weight = 2 * std::cos(turn * cycles_per_sample);
    double last = 0;
    double before = 0;
    for (const double sample : samples)
        before = std::exchange(last, sample + weight * last - before);
    return last * last + before * before - weight * last * before;
}

} // namespace

std::string encode_sweep(const Encoding& encoding, double seconds) {
    std::minstd_rand random;
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < seconds * sweep_rate; ++frame) {
        const double time = static_cast<double>(frame) / sweep_rate;
        // The phase is the integral of the pitch, hence the halved slope: 300t + 100t² turns,
        // which at 2 s pass at 300 + 200 * 2 = 700 Hz.
        const double tone =
            12000 * std::sin(turn * (lowest_hertz + hertz_per_second * time / 2) * time);
        // Zero in even seconds, otherwise -1000 to 999. The generator keeps its default seed, so
        // equal calls make equal samples.
        const int noise = frame / sweep_rate % 2 ? static_cast<int>(random() % 2000) - 1000 : 0;
        samples.push_back(static_cast<std::int16_t>(tone + noise));
        samples.push_back(static_cast<std::int16_t>(tone - noise));
    }
    return transform("in.wav", make_wav(2, sweep_rate, samples), encoding.command);
}

std::string make_wav(int channels, int sample_rate, std::span<const std::int16_t> samples) {
    const auto rate = static_cast<std::uint32_t>(sample_rate);
    // Besides the samples, 36 bytes follow this size: 4 for WAVE, 24 for the format chunk and 8
    // for the header of the data chunk.
    return "RIFF" + little_endian(36 + samples.size_bytes(), 4) + "WAVEfmt " +
           little_endian(16, 4) + little_endian(1, 2) + little_endian(channels, 2) +
           little_endian(rate, 4) + little_endian(rate * channels * 2, 4) +
           little_endian(channels * 2, 2) + little_endian(16, 2) + "data" +
           little_endian(samples.size_bytes(), 4) +
           std::string(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
}

std::string make_musepack_7_silence(int frames) {
    std::vector<std::uint32_t> words;
    int bits = 0;
    const auto put = [&](std::uint32_t value, int width) {
        // Writes the highest bit first and starts a new word every 32 bits; what is left of the
        // last word stays zero.
        for (int bit = width - 1; bit >= 0; --bit, ++bits) {
            if (bits % 32 == 0) words.push_back(0);
            words.back() |= (value >> bit & 1) << (31 - bits % 32);
        }
    };
    constexpr std::uint32_t all_bands = 31 << 24;
    constexpr std::uint32_t gapless = 1U << 31;
    for (const std::uint32_t word : {std::uint32_t(frames), all_bands, 0U, 0U, gapless})
        put(word, 32);
    put(0, 8);
    // Makes one frame more than the header counts, with 11 extra bits between the last counted
    // frame and that one.
    for (int frame = 0; frame <= frames; ++frame) {
        // Its length, then that no band has any bits.
        put(70, 20);
        // This and the next two make 8 + 31 + 31 = 70 bits, the length just written.
        put(0, 8);
        put(~0U, 31);
        put(~0U, 31);
        if (frame == frames - 1) put(0, 11);
    }

    std::string file = "MP+\7";
    for (const std::uint32_t word : words)
        file += little_endian(word, 4);
    return file;
}

std::string make_id3v2_tag(std::string_view content) {
    std::string tag("ID3\3\0\0", 6);
    // Each byte carries seven bits and keeps its top bit clear: a content of 300 bytes gives 0, 0,
    // 2, 44.
    for (const int shift : {21, 14, 7, 0})
        tag += static_cast<char>(content.size() >> shift & 0x7F);
    return tag.append(content);
}

std::string little_endian(std::uint32_t value, int width) {
    platform::ByteWriter out;
    out.u32(value);
    return {out.bytes.begin(), out.bytes.begin() + width};
}

double Sound::sweep_time_at(double moment) const {
    // Every few frames are enough for the pitches that a sweep reaches.
    const int stride = std::max(sample_rate / 8000, 1);
    // At 44100 Hz every fifth frame is kept, or 8820 a second, enough for pitches up to 4410 Hz;
    // the sweep ends at 3300. Only the first channel is used, and at() throws if the window
    // reaches outside the sound.
    std::vector<double> window;
    for (int frame = static_cast<int>((moment - 0.05) * sample_rate);
         frame < (moment + 0.05) * sample_rate; frame += stride)
        window.push_back(samples.at(frame * channels));

    std::pair<double, double> strongest;
    for (int hundredths = 0; hundredths < longest_sweep * 100; ++hundredths) {
        const double time = hundredths / 100.0;
        const double hertz = lowest_hertz + hertz_per_second * time;
        // Pairs compare by power and then by time, so a silent window, where all powers are zero,
        // gives the last time tried, 14.99.
        strongest = std::max(strongest, {power_at(window, hertz * stride / sample_rate), time});
    }
    return strongest.second;
}

Sound decode_with_ffmpeg(std::string_view file) {
    return parse_wav(
        transform("in", file, "ffmpeg -v error -i in -bitexact -map_metadata -1 -f wav out"));
}

Sound decode_with_sox(std::string_view file) {
    return parse_wav(transform("in.wav", file, "sox -D in.wav -e signed -b 16 -t wavpcm out"));
}

} // namespace test
