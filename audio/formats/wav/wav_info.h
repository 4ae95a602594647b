#pragma once

#include "base/os/file.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace audio {

enum class FormatTag : std::uint16_t {
    pcm = 1,
    adpcm = 2,
    gsm = 49,
    mpeg = 0x50,
    mpeg_layer_3 = 0x55,
};

/// The header of a WAV file, with one variant for each format.
struct WAVInfo {
    /// The data size of a file that was written as a stream, by a writer that could not go back.
    static constexpr std::uint32_t unknown_size = UINT32_MAX;

    virtual ~WAVInfo() = default;

    /// Reads all of the header, and stops at the first byte of audio. False when the file is not
    /// in the variant's format, or describes no audio that could be decoded.
    [[nodiscard]] bool read_info(os::File& file);

    /// Reads on from the fixed part of the "fmt " chunk, to where the search for "data" starts,
    /// and tells whether the format is the variant's.
    virtual bool read_extension(os::File& file) = 0;
    /// Writes what read_extension() reads.
    [[nodiscard]] virtual bool write_extension(os::File&) const { return true; }

    std::uint32_t riff_size = 0;
    std::uint32_t fmt_size = 0;
    FormatTag format_tag{};
    int channels = 0;
    int sample_rate = 0;
    std::uint32_t average_bytes_per_second = 0;
    int block_align = 0;
    int bits_per_sample = 0;
    std::uint32_t data_size = 0; ///< As stated; the file may hold less.
    int data_offset = 0;

protected:
    bool skip_fmt_chunk(os::File& file) const;

private:
    bool read_header(os::File& file);
    bool find_data_chunk(os::File& file);
};

struct WAVInfoPCM final : WAVInfo {
    bool read_extension(os::File& file) override;
};

/// What the formats that are coded in blocks have in common.
struct WAVInfoBlocks : WAVInfo {
    /// By the "fact" chunk, which a stream leaves unfilled too.
    std::uint32_t stated_blocks() const {
        return data_size == unknown_size && fact_samples == 0 ? unknown_size
                                                              : fact_samples / samples_per_block;
    }

    int samples_per_block = 1;
    std::uint32_t fact_samples = 0; ///< For each channel.

protected:
    bool read_fact_chunk(os::File& file);
    bool write_fields_and_fact(os::File& file, const std::vector<int>& fields) const;
};

struct WAVInfoADPCM final : WAVInfoBlocks {
    bool read_extension(os::File& file) override;
    bool write_extension(os::File& file) const override;

    /// The decoder has the standard table built in and does not use these.
    std::vector<std::pair<int, int>> coefficients;
};

struct WAVInfoGSM final : WAVInfoBlocks {
    bool read_extension(os::File& file) override;
    bool write_extension(os::File& file) const override;
};

} // namespace audio
