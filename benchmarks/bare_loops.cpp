/*
 * Each converter decodes its source block by block, and MonoEncoder mixes a block down to mono and
 * writes the MP3. The samples reach the encoder scaled to 16 bits, whatever range the decoder
 * uses. The MP3 is complete only when the encoder is destroyed, at the end of the converter.
 */
#include "benchmarks/bare_loops.h"

#include "platform/closer.h"
#include "tests/support/test_storage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <lame/lame.h>
#include <mad.h>
#include <memory>
#include <mpc/mpcdec.h>
#include <tremor/ivorbisfile.h>

namespace bench {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, platform::Closer<std::fclose>>;

constexpr int most_frames = 4096;

class MonoEncoder {
public:
    explicit MonoEncoder(const fs::path& output) : file_(std::fopen(output.c_str(), "wb")) {
        lame_set_in_samplerate(lame_.get(), 44100);
        lame_set_num_channels(lame_.get(), 1);
        lame_set_brate(lame_.get(), 64);
        lame_init_params(lame_.get());
    }

    // Writes out what LAME still holds. The members are destroyed after this body, so the file and
    // the encoder are still there.
    ~MonoEncoder() { write(lame_encode_flush(lame_.get(), bytes_.data(), bytes_.size())); }

    void encode(int frames, auto sample_of_frame) {
        for (int i = 0; i < frames; ++i)
            mono_[i] = static_cast<short>(std::clamp<int>(sample_of_frame(i), -32768, 32767));
        write(lame_encode_buffer(lame_.get(), mono_.data(), nullptr, frames, bytes_.data(),
                                 bytes_.size()));
    }

    void encode_stereo(int frames, const short* samples) {
        encode(frames, [&](int i) { return (samples[2 * i] + samples[2 * i + 1]) / 2; });
    }

private:
    // LAME reports errors as negative counts, which write nothing.
    void write(int count) { std::fwrite(bytes_.data(), 1, std::max(count, 0), file_.get()); }

    File file_;
    std::unique_ptr<lame_global_flags, platform::Closer<lame_close>> lame_{lame_init()};
    std::array<short, most_frames> mono_{};
    // Holds LAME's worst case of 1.25 bytes a sample and 7200 more: 12320 for 4096 samples.
    std::array<unsigned char, 16384> bytes_{};
};

} // namespace

void convert_bare_wav(const fs::path& source, const fs::path& output) {
    constexpr int header_size = 44;
    MonoEncoder encoder(output);
    const File file(std::fopen(source.c_str(), "rb"));
    std::fseek(file.get(), header_size, SEEK_SET);
    std::array<short, 2 * most_frames> samples{};
    // One item is a stereo frame of two 16-bit samples, 4 bytes.
    while (const std::size_t frames = std::fread(samples.data(), 4, most_frames, file.get()))
        encoder.encode_stereo(static_cast<int>(frames), samples.data());
}

void convert_bare_mp3(const fs::path& source, const fs::path& output) {
    MonoEncoder encoder(output);
    const std::string file = test::read_file(source);
    mad_stream stream;
    mad_frame frame;
    mad_synth synth;
    mad_stream_init(&stream);
    mad_frame_init(&frame);
    mad_synth_init(&synth);
    // libmad reads from the string in place, so it must outlive the decoding.
    mad_stream_buffer(&stream, test::as_bytes(file).data(), file.size());
    while (stream.error != MAD_ERROR_BUFLEN) {
        // A frame that cannot be decoded is skipped; only the end of the buffer stops the loop.
        if (mad_frame_decode(&frame, &stream) != 0) continue;
        mad_synth_frame(&synth, &frame);
        const auto& channels = synth.pcm.samples;
        // libmad has 28 fractional bits: 13 go to reach 16-bit samples, and one more halves the
        // sum. Two full-scale channels give 2^29 >> 14 = 32768, which encode() clamps to 32767.
        encoder.encode(synth.pcm.length,
                       [&](int i) { return (channels[0][i] + channels[1][i]) >> 14; });
    }
    mad_frame_finish(&frame);
    mad_stream_finish(&stream);
}

void convert_bare_ogg(const fs::path& source, const fs::path& output) {
    MonoEncoder encoder(output);
    OggVorbis_File vorbis;
    ov_open(std::fopen(source.c_str(), "rb"), &vorbis, nullptr, 0);
    std::array<short, 2 * most_frames> samples{};
    auto* const bytes = reinterpret_cast<char*>(samples.data());
    // ov_read counts bytes, 4 to a stereo frame; the end and an error both stop the loop.
    for (long count = 0; (count = ov_read(&vorbis, bytes, sizeof samples, nullptr)) > 0;)
        encoder.encode_stereo(static_cast<int>(count / 4), samples.data());
    // Also closes the file that ov_open took over.
    ov_clear(&vorbis);
}

void convert_bare_mpc(const fs::path& source, const fs::path& output) {
    MonoEncoder encoder(output);
    mpc_reader reader;
    mpc_reader_init_stdio(&reader, source.c_str());
    mpc_demux* const demux = mpc_demux_init(&reader);
    std::array<float, MPC_DECODER_BUFFER_LENGTH> samples{};
    mpc_frame_info frame{.buffer = samples.data()};
    while (mpc_demux_decode(demux, &frame) == MPC_STATUS_OK && frame.bits != -1)
        encoder.encode(static_cast<int>(frame.samples), [&](int i) {
            // Halves the sum and scales it by 32768 in one step: 0.5 and 0.25 give 12288.
            return static_cast<int>((samples[2 * i] + samples[2 * i + 1]) * 16384);
        });
    // The demuxer reads through `reader`, so it goes first.
    mpc_demux_exit(demux);
    mpc_reader_exit_stdio(&reader);
}

} // namespace bench
