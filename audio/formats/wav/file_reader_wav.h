#pragma once

#include "audio/formats/file_reader.h"
#include "audio/formats/wav/wav_info.h"
#include "audio/pipeline/blocks.h"

namespace audio {

/// A reader of RIFF/WAVE files. Its length is what the file really holds in whole frames or
/// blocks, whatever the header promises.
class FileReaderWAV : public FileReader {
public:
    virtual const WAVInfo& info() const = 0;

    int channels() const final { return info().channels; }
    int sample_rate() const final { return info().sample_rate; }
    int bitrate() const final { return truncate(info().average_bytes_per_second * 8.0); }

    int seconds_to_units(double seconds) const final;
    double units_to_seconds(int units) const final;
    int backlog_units(int frames) const final;

protected:
    /// What one block of `block_align` bytes is worth. A block of PCM is a frame.
    struct BlockWorth {
        int frames = 1;
        int units = 1;
    };

    using FileReader::FileReader;

    /// Makes the reader valid, once the header has been read.
    void accept_blocks(BlockWorth block, std::uint32_t most_blocks = UINT32_MAX);
    /// Up to that many whole blocks.
    liba::SharedBuffer read_blocks(int count);

private:
    void move_to(int units) final { position_ = units - units % block_.units; }

    BlockWorth block_;
};

class FileReaderWAVPCM final : public Provider<PCMData>, public FileReaderWAV {
public:
    explicit FileReaderWAVPCM(std::u16string_view path);

    PCMData read(int frames) override;
    const WAVInfoPCM& info() const override { return info_; }
    int bits_per_sample() const override { return info_.bits_per_sample; }
    /// Moves by whole frames, so a remainder below one moves nothing.
    bool play_forward(int units) override;

private:
    WAVInfoPCM info_;
};

class FileReaderWAVADPCM final : public Provider<ADPCMData>, public FileReaderWAV {
public:
    explicit FileReaderWAVADPCM(std::u16string_view path);

    ADPCMData read(int blocks) override;
    const WAVInfoADPCM& info() const override { return info_; }
    bool play_forward(int units) override;

private:
    WAVInfoADPCM info_;
};

class FileReaderWAVGSM final : public Provider<GSMData>, public FileReaderWAV {
public:
    explicit FileReaderWAVGSM(std::u16string_view path);

    GSMData read(int blocks) override { return {read_blocks(blocks)}; }
    const WAVInfoGSM& info() const override { return info_; }
    bool play_forward(int units) override;

private:
    WAVInfoGSM info_;
};

} // namespace audio
