/*
 * Runs the player against a test device whose clock the tests move, and checks what its speakers
 * were given. A provider is connected to the player, which pulls blocks from it and opens a
 * speaker for their format. Most tests advance the clock by hand and then compare the recordings;
 * one lets a second thread run it during seeks, stops and swaps.
 */
#include "audio/encoding/mixer.h"
#include "audio/playback/player_pcm.h"
#include "tests/audio/audio_file_test.h"
#include "tests/support/test_device.h"

#include <deque>
#include <random>
#include <thread>

namespace audio {
namespace {

using namespace test;
using namespace std::chrono_literals;

/// Gives blocks whose samples are all one value.
struct Blocks : Provider<PCMData> {
    Blocks& add(int frames, std::int16_t value, int rate = 8000, int channels = 1) {
        blocks.push_back(make_pcm(std::vector(frames * channels, value), channels, rate));
        return *this;
    }

    // A block that was used up stays at the front until the next read drops it. A read does not
    // cross into the next block, whose format may differ, and an empty result means the end.
    PCMData read(int frames) override {
        while (!blocks.empty() && blocks.front().buffer.empty())
            blocks.pop_front();
        return blocks.empty() ? PCMData{} : blocks.front().take(frames);
    }

    std::deque<PCMData> blocks;
};

class Player : public testing::Test {
protected:
    /// Each speaker's rate, then the values that it played, each with its number of samples.
    std::string heard() {
        // Gives, for example, "8000 Hz: 20000x1 123x2; ". Multiplying by 32768 brings back the
        // 16-bit value. Samples are counted, not frames, so 500 stereo frames show as 1000.
        std::string text;
        for (const auto& [format, samples] : sound.recordings()) {
            text += std::to_string(format.sample_rate) + " Hz:";
            for (auto run = samples.begin(); run != samples.end();) {
                const auto end =
                    std::find_if(run, samples.end(), [&](float s) { return s != *run; });
                text += " " + std::to_string(end - run) + "x" + std::to_string(int(*run * 32768));
                run = end;
            }
            text += "; ";
        }
        return text;
    }

    void play(Provider<PCMData>& provider) {
        // The player is stopped and the old provider let go before the new one is connected.
        player.stop();
        if (playing) connect(*playing, nullptr);
        playing = &provider;
        connect(provider, &player);
        EXPECT_TRUE(player.play());
    }

    void play_file(std::string_view bytes) {
        // Each file gets one more underscore in its name, so a file that the old chain still reads
        // is not overwritten.
        const std::u16string path = u"\\tune" + std::u16string(++files, u'_');
        device.storage().write(path, bytes);
        auto next = PlayChain::create(path);
        play(next->provider());
        // The old chain may go only now, when play() has disconnected its provider.
        chain = std::move(next);
    }

    TestDevice device;
    MemoryHost& host = device.host();
    MemorySound& sound = host.sound();
    Blocks first;
    Blocks second;
    std::unique_ptr<PlayChain> chain;
    Provider<PCMData>* playing = nullptr;
    int files = 0;
    // Declared last and so destroyed first, while the providers and the device that it uses still
    // exist.
    PlayerPCM player;
};

TEST_F(Player, PlaysEverythingOnceAndThenClosesTheDevice) {
    EXPECT_TRUE(player.play());
    host.advance(1s);
    EXPECT_EQ(heard(), "");

    play(first.add(20000, 1).add(123, 2));
    host.advance(500ms);
    // Of the 16384 frames handed to the device, 500 ms at 8000 Hz have played 4000.
    EXPECT_EQ(player.latency(), 16384 - 4000);
    host.advance(3s);
    EXPECT_EQ(heard(), "8000 Hz: 20000x1 123x2; ");
    EXPECT_EQ(player.latency(), 0);
    EXPECT_FALSE(sound.has_open_speaker());
}

TEST_F(Player, AStopTakesEffectHoweverSoonAPlayFollows) {
    // The second sound is all queued by then, and the player only waits for it to be heard.
    for (const int frames : {80000, 4000}) {
        play(first.add(frames, 1));
        host.advance(300ms);
        play(second.add(800, 2));
        host.advance(1s);
        // The 80000 frames were not all read, and the rest would sound in the next round.
        first.blocks.clear();
    }
    EXPECT_EQ(heard(), "8000 Hz: 2400x1; 8000 Hz: 800x2; 8000 Hz: 2400x1; 8000 Hz: 800x2; ");

    play(first.add(80000, 1));
    host.advance(300ms);
    player.stop();
    EXPECT_EQ(player.latency(), 0);
    host.advance(0ms);
    EXPECT_FALSE(sound.has_open_speaker());
}

TEST_F(Player, ReopensTheDeviceForANewFormatAlsoAtTheEndOfABuffer) {
    play(first.add(1600, 1).add(1000, 2, 16000).add(500, 3, 16000, 2));
    host.advance(2s);
    EXPECT_EQ(heard(), "8000 Hz: 1600x1; 16000 Hz: 1000x2; 16000 Hz: 1000x3; ");
}

TEST_F(Player, IsReadyAgainAfterARefusedFormat) {
    // The device refuses 50 channels, and nothing of that block shows up in the recordings.
    play(first.add(100, 1, 8000, 50));
    host.advance(1s);
    play(second.add(100, 2));
    host.advance(1s);
    EXPECT_EQ(heard(), "8000 Hz: 100x2; ");
}

TEST_F(Player, SurvivesSeeksStopsAndSwapsWhileItRuns) {
    const std::string tunes[] = {encode_sweep(encodings::mp3, 2), encode_sweep(encodings::gsm, 2),
                                 encode_sweep(encodings::vorbis, 2)};
    // Without a seed the sequence is the same in each run.
    std::minstd_rand random;
    const std::jthread clock([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::yield())
            sound.play_for(50ms);
    });
    sound.stop_recording();
    for (int round = 0; round < 60; ++round) {
        play_file(tunes[round % 3]);
        FileReader& reader = chain->reader();
        for (int i = 0; i < 20; ++i) {
            reader.seek_units(static_cast<int>(random() % reader.length_units()));
            ASSERT_LE(player.heard_position(reader), reader.length_units());
            if (random() % 4 == 0) random() % 2 ? player.stop() : player.play();
        }
    }
}

using PlayerDeathTest = Player;

TEST_F(PlayerDeathTest, CannotBePushedTo) {
    // This style runs the test in a fresh process instead of going on in a fork of one that has
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(player.on_data({}), testing::ExitedWithCode(1), "");
}

class PlayerOfEach : public Player, public testing::WithParamInterface<Encoding> {
protected:
    /// How far into the sweep the sound lies that a reader gives from that position on.
    double sweep_time_of(int position) {
        // A reader of its own leaves the playing one where it is. The name is that of the first
        // file that play_file() writes.
        const auto probe = PlayChain::create(u"\\tune_");
        probe->reader().seek_units(position);
        Sound rest{1, probe->reader().sample_rate()};
        // After a seek a reader may give some empty blocks while it finds its feet, not a thousand.
        constexpr int most_reads = 1000;
        for (int reads = 0; rest.seconds() < 0.2; ++reads) {
            if (reads == most_reads) {
                ADD_FAILURE() << "no sound after a seek to " << position;
                // A NaN is near nothing, so the comparison of the caller fails too.
                return std::numeric_limits<double>::quiet_NaN();
            }
            const auto samples =
                to_samples(mix_to_mono(probe->provider().read(1000)).buffer.bytes());
            rest.samples.insert(rest.samples.end(), samples.begin(), samples.end());
        }
        // The sweep is measured in the middle of the 0.2 s and then counted back to their start.
        return rest.sweep_time_at(0.1) - 0.1;
    }
};

INSTANTIATE_TEST_SUITE_P(, PlayerOfEach, testing::ValuesIn(encodings::all));

TEST_P(PlayerOfEach, KnowsWhatIsBeingHeardUpToTheEnd) {
    SCOPED_TRACE(GetParam().name);
    play_file(encode_sweep(GetParam(), 5) + std::string(100'000, 'x'));
    const FileReader& reader = chain->reader();
    for (int i = 0; i < 10; ++i) {
        host.advance(437ms);
        const auto recording = sound.recordings().at(0);
        Sound played{recording.format.channels, recording.format.sample_rate};
        for (const float sample : recording.samples)
            played.samples.push_back(static_cast<std::int16_t>(sample * 32768));
        // Measured a little before the end, where there is sound on both sides, and then counted
        // forward again.
        const double now = played.sweep_time_at(played.seconds() - 0.06) + 0.06;
        EXPECT_NEAR(sweep_time_of(player.heard_position(reader)), now, 0.1);
    }

    // The ten steps made 4.37 s. This makes 4.92 s, just short of the 5 s of sound, and the next
    // step 5.12 s.
    host.advance(550ms);
    EXPECT_LT(player.heard_position(reader), reader.length_units());
    host.advance(200ms);
    EXPECT_EQ(player.heard_position(reader), reader.length_units());
}

} // namespace
} // namespace audio
