/*
 * Reads and checks the header of a WAV file in one forward pass: the fixed fields, then what the
 * variant's format adds, then the search for the data chunk. Each step goes on from the file
 * position that the last one left, so their order matters. The block formats also need a "fact"
 * chunk, which must come before the data. Their write functions produce the same extension and
 * "fact" chunk that the read functions take in.
 */
#include "audio/formats/wav/wav_info.h"

#include "audio/formats/wav/decoder_adpcm.h"
#include "audio/formats/wav/riff.h"
#include "base/liba/byte_reader.h"
#include "platform/storage/byte_writer.h"

#include <array>

namespace audio {
namespace {

// "RIFF", its size, "WAVE", the id "fmt " and the chunk's size take 4 bytes each. This holds
// because read_header() accepts "fmt " only as the first chunk.
constexpr int fmt_offset = 20;
constexpr int adpcm_coefficient_count = 7;

} // namespace

bool WAVInfo::read_info(os::File& file) {
    // The order guards later steps, which divide by these fields. A sample rate too large for a
    // signed 32-bit number reads as negative and is refused as well.
    return read_header(file) && channels > 0 && sample_rate > 0 && block_align > 0 &&
           read_extension(file) && find_data_chunk(file);
}

bool WAVInfo::read_header(os::File& file) {
    const auto signature = read_wave_signature(file);
    if (!signature || !expect_chunk_id(file, "fmt ")) return false;
    riff_size = *signature;

    // The chunk's size and the 16 bytes of fields that the formats share.
    std::array<std::uint8_t, 20> bytes{};
    if (file.read(bytes) != std::ssize(bytes)) return false;
    liba::ByteReader fields(bytes);
    fmt_size = fields.u32();
    format_tag = FormatTag{fields.u16()};
    channels = fields.u16();
    sample_rate = fields.i32();
    average_bytes_per_second = fields.u32();
    block_align = fields.u16();
    bits_per_sample = fields.u16();
    return true;
}

bool WAVInfo::skip_fmt_chunk(os::File& file) const {
    // Goes by the stated size and not by what was read so far, so further bytes in the chunk are
    // passed over.
    return skip_chunk(file, {fmt_offset, fmt_size});
}

// Leaves the file at the first byte of audio, as is_at_chunk() goes back after its look ahead.
bool WAVInfo::find_data_chunk(os::File& file) {
    const auto chunk = find_chunk(file, "data");
    if (!chunk) return false;
    data_offset = chunk->offset;
    // Some streams say 0. After data that is really empty comes another chunk, or nothing.
    data_size = chunk->size == 0 && !is_at_chunk(file) ? unknown_size : chunk->size;
    return true;
}

bool WAVInfoPCM::read_extension(os::File& file) {
    // Samples fill whole bytes: 12 bits in stereo need a block_align of 4. A width of 0 bits would
    // need 0, which read_info() has refused by now.
    return format_tag == FormatTag::pcm && block_align == channels * ((bits_per_sample + 7) / 8) &&
           skip_fmt_chunk(file);
}

bool WAVInfoBlocks::read_fact_chunk(os::File& file) {
    if (!skip_fmt_chunk(file)) return false;
    const auto chunk = find_chunk(file, "fact");
    if (!chunk) return false;
    const auto samples = read_u32(file);
    fact_samples = samples.value_or(0);
    // Skips the rest of the chunk, so that the search for "data" starts at a chunk's id.
    return samples && skip_chunk(file, *chunk);
}

// For the result to be read back, fmt_size must cover the 16 shared bytes, the length field and
// these fields: 50 for ADPCM with seven pairs, 20 for GSM.
bool WAVInfoBlocks::write_fields_and_fact(os::File& file, const std::vector<int>& fields) const {
    platform::ByteWriter out;
    // The length in bytes of the fields that follow, which the readers skip.
    out.u16(2 * fields.size());
    for (const int field : fields)
        out.u16(field);
    out.letters("fact");
    out.u32(sizeof fact_samples);
    out.u32(fact_samples);
    return file.write(out.bytes) == std::ssize(out.bytes);
}

bool WAVInfoADPCM::read_extension(os::File& file) {
    if (format_tag != FormatTag::adpcm || channels > 2 || bits_per_sample != 4) return false;

    // The extension's length, the samples in a block and the count of pairs, then two 16-bit
    // numbers for each pair.
    std::array<std::uint8_t, 6 + 4 * adpcm_coefficient_count> bytes{};
    if (file.read(bytes) != std::ssize(bytes)) return false;
    liba::ByteReader fields(bytes, 2);
    samples_per_block = fields.u16();
    if (fields.u16() != adpcm_coefficient_count) return false;
    coefficients.resize(adpcm_coefficient_count);
    for (auto& [first, second] : coefficients) {
        first = fields.i16();
        second = fields.i16();
    }
    // A block too small for its header gives 0 on both sides of the comparison, and
    // stated_blocks() would then divide by 0.
    return samples_per_block > 0 &&
           samples_per_block == adpcm_samples_per_block(block_align, channels) &&
           read_fact_chunk(file);
}

bool WAVInfoADPCM::write_extension(os::File& file) const {
    std::vector<int> fields{samples_per_block, static_cast<int>(coefficients.size())};
    for (const auto& [first, second] : coefficients)
        fields.insert(fields.end(), {first, second});
    return write_fields_and_fact(file, fields);
}

bool WAVInfoGSM::read_extension(os::File& file) {
    // GSMData fixes these values as constants, so no other rate or block size can be decoded.
    if (format_tag != FormatTag::gsm || channels != 1 || sample_rate != GSMData::sample_rate ||
        block_align != GSMData::block_align)
        return false;

    std::array<std::uint8_t, 4> bytes{};
    if (file.read(bytes) != std::ssize(bytes)) return false;
    samples_per_block = liba::ByteReader(bytes, 2).u16();
    return samples_per_block == GSMData::samples_per_block && read_fact_chunk(file);
}

bool WAVInfoGSM::write_extension(os::File& file) const {
    return write_fields_and_fact(file, {samples_per_block});
}

} // namespace audio
