#pragma once

#include "audio/formats/file_reader.h"
#include "audio/pipeline/blocks.h"

#include <memory>
#include <string>
#include <string_view>

namespace audio {

class DecoderMPC;
class DecoderVorbis;
class FileReaderMP3;
class FileReaderWAVADPCM;
class FileReaderWAVGSM;
class FileReaderWAVPCM;

/// One open audio file made ready to deliver PCM: its reader and, where the format needs one, a
/// decoder behind it. The owner disconnects provider() before destroying the chain.
class PlayChain : liba::Nocopy {
public:
    class Visitor {
    public:
        virtual ~Visitor() = default;

        virtual void visit(DecoderMPC& reader) = 0;
        virtual void visit(DecoderVorbis& reader) = 0;
        virtual void visit(FileReaderWAVGSM& reader) = 0;
        virtual void visit(FileReaderWAVADPCM& reader) = 0;
        virtual void visit(FileReaderWAVPCM& reader) = 0;
        virtual void visit(FileReaderMP3& reader) = 0;
    };

    /// Goes by the file's content, not its name. Null when no reader accepts it within a WorkLimit.
    static std::unique_ptr<PlayChain> create(std::u16string_view path);

    virtual ~PlayChain() = default;

    virtual Provider<PCMData>& provider() = 0;
    virtual FileReader& reader() = 0;
    /// Hands the reader to the visitor as what it is.
    virtual void accept(Visitor& visitor) = 0;

    /// "PCM", "ADPCM", "GSM", "Vorbis", "MPC" or "mp3".
    const std::u16string& format_name() const { return format_name_; }
    /// The file's name, or the title in an MP3 file's tag.
    const std::u16string& title() const { return title_; }

protected:
    PlayChain(std::u16string_view path, std::u16string_view format_name);

    std::u16string format_name_;
    std::u16string title_;
};

} // namespace audio
