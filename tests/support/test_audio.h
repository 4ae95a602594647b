#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Audio files made and decoded by other people's programs. What they hold is a sweep, whose pitch
// tells at any moment how far into it one is.
namespace test {

/// A shell command that turns in.wav, stereo at 44100 Hz, into the file `out`.
struct Encoding {
    std::string_view name;
    std::string_view command;
};

namespace encodings {

constexpr Encoding pcm{"PCM", "cp in.wav out"};
constexpr Encoding pcm_8{"8-bit PCM", "sox -R in.wav -b 8 -c 1 -r 11025 -t wav out"};
constexpr Encoding pcm_24{"24-bit PCM", "sox -R in.wav -b 24 -t wavpcm out"};
constexpr Encoding pcm_32{"32-bit PCM", "sox -R in.wav -b 32 -c 1 -t wavpcm out"};
constexpr Encoding adpcm{"ADPCM", "sox -R in.wav -e ms-adpcm -t wav out"};
constexpr Encoding adpcm_mono{"mono ADPCM", "sox -R in.wav -e ms-adpcm -c 1 -r 22050 -t wav out"};
constexpr Encoding gsm{"GSM", "sox -R in.wav -e gsm-full-rate -c 1 -r 8000 -t wav out"};
constexpr Encoding mp3{"MP3", "lame --quiet -t -b 128 in.wav out"};
constexpr Encoding mp3_vbr{"VBR MP3", "lame --quiet -V0 in.wav out"};
constexpr Encoding mp3_22050{"MPEG-2", "lame --quiet -t -m m --resample 22.05 -b 48 in.wav out"};
constexpr Encoding mp3_thin{"thin MP3", "lame --quiet -t -V9 --resample 22.05 in.wav out"};
constexpr Encoding mp2{"layer II", "ffmpeg -v error -i in.wav -f mp2 out"};
constexpr Encoding vorbis{"Vorbis", "sox -R in.wav -t ogg out"};
constexpr Encoding vorbis_late{
    "Vorbis from granule 88200",
    "sox -R in.wav a.ogg && ffmpeg -v error -i a.ogg -c copy -output_ts_offset 2 -f ogg out"};
constexpr Encoding musepack{"Musepack", "mpcenc --silent in.wav out.mpc && mv out.mpc out"};

constexpr Encoding all[] = {pcm,     pcm_8,     pcm_24,   pcm_32, adpcm,  adpcm_mono,  gsm,     mp3,
                            mp3_vbr, mp3_22050, mp3_thin, mp2,    vorbis, vorbis_late, musepack};

} // namespace encodings

/// The bytes of a file holding a sweep of at most 15 seconds. Every other second has noise between
/// the channels, which makes a variable bit rate vary, and cancels out in mono.
std::string encode_sweep(const Encoding& encoding, double seconds);

/// A WAV file of 16-bit PCM.
std::string make_wav(int channels, int sample_rate, std::span<const std::int16_t> samples);

/// Silent frames in Musepack's stream version 7, which no encoder writes any more.
std::string make_musepack_7_silence(int frames);

/// An ID3 version 2 tag around any bytes.
std::string make_id3v2_tag(std::string_view content);

/// A number as `width` little-endian bytes.
std::string little_endian(std::uint32_t value, int width);

struct Sound {
    double seconds() const { return static_cast<double>(samples.size()) / channels / sample_rate; }

    /// How far into the sweep this sound is at that moment, judged by the 0.1 s around it.
    double sweep_time_at(double moment) const;

    int channels = 1;
    int sample_rate = 1;
    std::vector<std::int16_t> samples;
};

/// What ffmpeg makes of a file's bytes.
Sound decode_with_ffmpeg(std::string_view file);
/// What sox makes of a WAV file's bytes.
Sound decode_with_sox(std::string_view file);

} // namespace test
