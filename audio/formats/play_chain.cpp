/*
 * Builds the chain for a path by trying a table of formats in order and keeping the first whose
 * reader finds the file valid. Each attempt constructs a whole chain, and a refused one is
 * destroyed before the next is tried. A reader that delivers PCM itself is its own provider;
 * otherwise a decoder in the same object is connected behind it.
 */
#include "audio/formats/play_chain.h"

#include "audio/formats/file_window.h"
#include "audio/formats/mp3/decoder_mp3.h"
#include "audio/formats/mp3/file_reader_mp3.h"
#include "audio/formats/mp3/id3_tag.h"
#include "audio/formats/musepack/decoder_mpc.h"
#include "audio/formats/vorbis/decoder_vorbis.h"
#include "audio/formats/wav/decoder_adpcm.h"
#include "audio/formats/wav/decoder_gsm.h"
#include "audio/formats/wav/file_reader_wav.h"
#include "audio/pipeline/work_limit.h"
#include "base/os/path.h"

#include <array>

namespace audio {
namespace {

template <typename Reader>
class PlayChainReaderOnlyBase : public PlayChain {
public:
    PlayChainReaderOnlyBase(std::u16string_view path, std::u16string_view format_name)
        : PlayChain(path, format_name), reader_(path) {}

    FileReader& reader() final { return reader_; }
    // The overload is chosen by the static type Reader, so a new reader type needs its own visit()
    // in Visitor.
    void accept(Visitor& visitor) final { visitor.visit(reader_); }

protected:
    Reader reader_;
};

template <typename Reader>
class PlayChainReaderOnly final : public PlayChainReaderOnlyBase<Reader> {
public:
    using PlayChainReaderOnlyBase<Reader>::PlayChainReaderOnlyBase;

    Provider<PCMData>& provider() override { return this->reader_; }
};

template <typename Reader, typename Decoder>
class PlayChainReaderDecoder : public PlayChainReaderOnlyBase<Reader> {
public:
    PlayChainReaderDecoder(std::u16string_view path, std::u16string_view format_name)
        : PlayChainReaderOnlyBase<Reader>(path, format_name) {
        // Both ends exist by now: the base has built reader_, then decoder_ was built. Destruction
        // runs the other way, so decoder_ goes while reader_ is still there.
        connect(this->reader_, &decoder_);
    }

    Provider<PCMData>& provider() final { return decoder_; }

private:
    Decoder decoder_;
};

class PlayChainMP3 final : public PlayChainReaderDecoder<FileReaderMP3, DecoderMP3> {
public:
    PlayChainMP3(std::u16string_view path, std::u16string_view format_name)
        : PlayChainReaderDecoder(path, format_name) {
        // The base has already set title_ to the file's name, which stays when the tag has no
        // title.
        if (const ID3v1Tag tag(path); !tag.title.empty()) title_ = tag.title;
    }
};

struct Format {
    std::u16string_view name;
    std::unique_ptr<PlayChain> (*open)(std::u16string_view path, std::u16string_view name);
};

template <typename Chain>
std::unique_ptr<PlayChain> open(std::u16string_view path, std::u16string_view name) {
    return std::make_unique<Chain>(path, name);
}

// MPEG audio has no signature, so it comes last.
constexpr Format formats[] = {
    {u"PCM", open<PlayChainReaderOnly<FileReaderWAVPCM>>},
    {u"ADPCM", open<PlayChainReaderDecoder<FileReaderWAVADPCM, DecoderADPCM>>},
    {u"GSM", open<PlayChainReaderDecoder<FileReaderWAVGSM, DecoderGSM>>},
    {u"Vorbis", open<PlayChainReaderOnly<DecoderVorbis>>},
    {u"MPC", open<PlayChainReaderOnly<DecoderMPC>>},
    {u"mp3", open<PlayChainMP3>},
};

/// An Ogg file is read as one or not at all: one that is refused may still hold, in its comments
/// say, what the MP3 reader would take for frames.
bool is_ogg(std::u16string_view path) {
    os::File file(path, os::File::mode_read);
    std::array<std::uint8_t, 4> head{};
    // A file of fewer than four bytes cannot fill head, so it counts as not Ogg and every format
    // is tried.
    return file.read(head) == std::ssize(head) && has_mark(head, "OggS");
}

} // namespace

PlayChain::PlayChain(std::u16string_view path, std::u16string_view format_name)
    : format_name_(format_name), title_(os::get_file_name(path)) {}

std::unique_ptr<PlayChain> PlayChain::create(std::u16string_view path) {
    // Lives until the return, so the Ogg check and all attempts share one limit.
    const WorkLimit limit;
    const bool is_only_ogg = is_ogg(path);
    for (const Format& format : formats) {
        // Must match the name in the table: if the entry were renamed, every Ogg file would skip
        // all six and give null.
        if (is_only_ogg && format.name != u"Vorbis") continue;
        auto chain = format.open(path, format.name);
        if (chain->reader().is_valid()) return chain;
    }
    return nullptr;
}

} // namespace audio
