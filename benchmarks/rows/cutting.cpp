// How long it takes to make a ringtone, in processor time.

#include "app/conversion.h"
#include "benchmarks/bare_loops.h"
#include "benchmarks/row.h"
#include "platform/text/unicode.h"
#include "tests/support/test_storage.h"

#include <filesystem>
#include <stdexcept>

namespace bench {
namespace {

// One kind of song: the command that makes it and the bare loop that decodes it. The extension has
// no dot.
struct Format {
    std::string name;
    std::string extension;
    /// Turns plain.wav into song.<extension>.
    std::string encode;
    BareLoop convert_bare;
};

// These stand above `added`, whose initialiser copies them: within a file, such globals are made
// from top to bottom.
const Format wav{"WAV", "wav", "cp plain.wav song.wav", convert_bare_wav};
const Format mp3{"MP3", "mp3", "lame --quiet -t -q 7 -b 192 plain.wav song.mp3", convert_bare_mp3};
const Format ogg{"Ogg", "ogg", "sox plain.wav -C 5 song.ogg", convert_bare_ogg};
const Format mpc{"Musepack", "mpc", "mpcenc --silent plain.wav song.mpc", convert_bare_mpc};

/// A store that holds a song in one format.
class Studio {
public:
    // The chord lasts 0.5 s and `repeat` plays it that many times more, so 4 minutes need 479
    // repeats: 480 * 0.5 s = 240 s. The song is encoded from plain.wav, which must exist by then.
    Studio(const Format& format, int minutes) : extension_("." + format.extension) {
        // Plucked chords over a little noise keep the codecs about as busy as music does.
        run("sox -R -n -r 44100 -b 16 -c 2 plain.wav synth 0.5 pluck A2 pluck E3 "
            "synth 0.5 pluck mix C#4 pluck mix A4 synth 0.5 pinknoise mix pinknoise mix repeat " +
            std::to_string(minutes * 120 - 1));
        run(format.encode);
    }

    void run(const std::string& command) const {
        test::run_command("cd " + test::shell_word(storage_.store()) + " && " + command);
    }

    /// Makes the file "hour" of a song of one minute.
    void make_hour() const {
        // The song plays once and 59 times more. Copying the stream avoids encoding an hour.
        run("ffmpeg -v error -stream_loop 59 -i song" + extension_ + " -c copy hour" + extension_);
    }

    std::filesystem::path host_path(const std::string& name) const {
        return storage_.store() / name;
    }

    /// Where the last that many seconds of a file start.
    int mark_before_end(const std::string& stem, double seconds) const {
        // The position is in the reader's own units, and cut() hands it to the conversion as its
        // start.
        const auto chain = audio::PlayChain::create(device_path(stem));
        return chain->reader().length_units() - chain->reader().seconds_to_units(seconds);
    }

    /// A conversion replaces no file, so each takes away the ringtone of the one before.
    void cut(const std::string& stem, int start = 0) const {
        std::filesystem::remove(host_path("ringtone.mp3"));
        app::Conversion conversion(device_path(stem), u"\\ringtone.mp3", start, 0);
        while (!conversion.is_done())
            conversion.step();
        // A conversion that fails early must not pass for a fast one.
        if (!conversion.is_made())
            throw std::runtime_error("no ringtone from " + stem + extension_);
    }

private:
    // Names the same file as host_path does, but as the program sees it, from the store's root.
    std::u16string device_path(const std::string& stem) const {
        return platform::from_utf8("\\" + stem + extension_).value();
    }

    test::TestStorage storage_;
    std::string extension_;
};

std::function<double()> cpu_time_of(std::function<void()> work) {
    return [work = std::move(work)] { return cpu_milliseconds(work); };
}

Result cut_a_song(const Format& format) {
    const Studio studio(format, 4);
    const std::string song = "song." + format.extension;
    const auto ours = [&] { studio.cut("song"); };
    const auto bare = [&] {
        format.convert_bare(studio.host_path(song), studio.host_path("bare.mp3"));
    };
    const auto ffmpeg = [&] {
        studio.run("ffmpeg -v error -y -i " + song + " -ac 1 -b:a 64k ffmpeg.mp3");
    };

    // The order fixes the indices below: ours is the figure, the bare loop its reference, and
    // ffmpeg only a note. 90 ms for ffmpeg against 60 ms for the bare loop gives `ffmpeg: 1.50`.
    const auto best = best_of(7, {cpu_time_of(ours), cpu_time_of(bare), cpu_time_of(ffmpeg)});
    return {best[0], best[1], "ffmpeg: " + format_figure(best[2] / best[1])};
}

// Cuts the same length from the end of a long and a short file, so the ratio shows what reaching a
// late start costs.
Result cut_the_end_of_an_hour(const Format& format) {
    const Studio studio(format, 1);
    studio.make_hour();
    const auto cut_end_of = [&](const std::string& stem) {
        const int start = studio.mark_before_end(stem, 30);
        // The mark is found outside the timed work. `stem` and `start` are copied, as the
        // originals are gone when the work runs; the studio outlives it.
        return cpu_time_of([&studio, stem, start] { studio.cut(stem, start); });
    };
    const auto best = best_of(15, {cut_end_of("hour"), cut_end_of("song")});
    return {best[0], best[1]};
}

const bool added = [] {
    // The list is gone after the loop, so each row keeps its own copy of the format.
    for (const Format& format : {wav, mp3, ogg, mpc})
        add_row({.what = "cutting a 4-minute " + format.name,
                 .against = "the bare libraries",
                 .limit = 1.05,
                 .run = [format] { return cut_a_song(format); }});
    for (const Format& format : {wav, mp3, ogg})
        add_row({.what = "cutting the last 30 s of a one-hour " + format.name,
                 .against = "of a one-minute file",
                 .limit = 1.2,
                 .run = [format] { return cut_the_end_of_an_hour(format); }});
    return true;
}();

} // namespace
} // namespace bench
