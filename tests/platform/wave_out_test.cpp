/*
 * Plays sound through the waveOut calls and through SDL, and checks timing, samples and
 * notifications. The fixture opens its device with a thread callback, so notices land in this
 * thread's message queue, and the tests move the handset's time forward themselves. The SDL tests
 * run in real time and choose their driver through environment variables, which must be set before
 * a speaker or card is opened.
 */
#include "platform/desktop/sdl_card.h"
#include "platform/desktop/sdl_speaker.h"
#include "platform/sound/wave_out.h"
#include "tests/support/test_device.h"
#include "tests/support/wait_for.h"

#include <cstring>
#include <gmock/gmock.h>
#include <semaphore>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

class WaveOut : public testing::Test {
protected:
    // Closing is refused while buffers are queued, so the reset has to come first. The handset is
    // a member and still exists while this body runs.
    ~WaveOut() override {
        waveOutReset(device);
        waveOutClose(device);
    }

    MMRESULT open(std::uint16_t channels, DWORD rate, std::uint16_t bits) {
        // Bytes in one frame: 2 channels of 16 bits give 4, and at 8000 frames a second that makes
        // 32000 bytes a second.
        const auto align = static_cast<std::uint16_t>(channels * bits / 8);
        const WAVEFORMATEX format{WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits};
        return waveOutOpen(device, WAVE_MAPPER, format, GetCurrentThreadId(), CALLBACK_THREAD);
    }

    void write(WAVEHDR& header, std::span<const std::uint8_t> bytes) const {
        // The header points into the caller's bytes, which must live until the buffer is done.
        // Assigning it anew also clears the prepared flag from earlier use, without which the next
        // check would fail on a reused header.
        header = {bytes.data(), static_cast<DWORD>(bytes.size())};
        EXPECT_EQ(waveOutWrite(device, header), WAVERR_UNPREPARED);
        waveOutPrepareHeader(device, header);
        EXPECT_EQ(waveOutWrite(device, header), MMSYSERR_NOERROR);
    }

    // Empties the queue, so each call gives just what has come since the one before.
    static std::vector<UINT> notifications() {
        std::vector<UINT> codes;
        for (MSG message; PeekMessageW(message);)
            codes.push_back(message.message);
        return codes;
    }

    test::TestDevice handset;
    HWAVEOUT device{};
    WAVEHDR headers[2];
};

TEST_F(WaveOut, HandsBackEachBufferOnceItHasBeenHeardOrDropped) {
    // 800 frames of one byte at 8000 a second last 100 ms.
    const std::vector<std::uint8_t> tenth(800);
    ASSERT_EQ(open(1, 8000, 8), MMSYSERR_NOERROR);
    for (WAVEHDR& header : headers)
        write(header, tenth);
    handset.host().advance(99ms);
    EXPECT_THAT(notifications(), ElementsAre(MM_WOM_OPEN));
    // At 110 ms the first buffer is finished and the second is 10 ms in, so the position is 110 *
    // 8 = 880 samples.
    handset.host().advance(11ms);
    EXPECT_THAT(notifications(), ElementsAre(MM_WOM_DONE));

    MMTIME position;
    waveOutGetPosition(device, position);
    EXPECT_EQ(position.sample, 880);
    EXPECT_EQ(waveOutClose(device), WAVERR_STILLPLAYING);

    // The reset hands back the second buffer unfinished, with the same MM_WOM_DONE as one that was
    // heard; only then can the device close.
    waveOutReset(device);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    EXPECT_THAT(notifications(), ElementsAre(MM_WOM_DONE, MM_WOM_CLOSE));
    EXPECT_EQ(waveOutGetPosition(device, position), MMSYSERR_INVALHANDLE);
}

TEST_F(WaveOut, PlaysEveryWidthAtTheVolumeOfEachSide) {
    // The same two samples, -1 and 0.5, in 8, 16, 24 and 32 bits. Eight-bit samples are unsigned
    // around 0x80, so 0xC0 is 64 / 128 = 0.5; the wider ones are signed with the low byte first.
    const std::vector<std::uint8_t> frames[] = {
        {0x00, 0xC0}, {0, 0x80, 0, 0x40}, {0, 0, 0x80, 0, 0, 0x40}, {0, 0, 0, 0x80, 0, 0, 0, 0x40}};
    for (const auto& frame : frames) {
        // Two channels share the frame, so the width is size * 8 / 2 bits: 2 bytes give 8, 8 bytes
        // give 32.
        ASSERT_EQ(open(2, 8000, frame.size() * 4), MMSYSERR_NOERROR);
        write(headers[0], frame);
        // The low word is the left volume and the high word the right, so the second frame keeps
        // its -1 and loses its 0.5.
        waveOutSetVolume(device, 0xFFFF);
        write(headers[1], frame);
        handset.host().advance(1ms);
        EXPECT_THAT(handset.host().sound().recordings().back().samples,
                    ElementsAre(-1, 0.5, -1, 0));
        waveOutClose(device);
    }
}

TEST_F(WaveOut, RefusesWhatItCannotPlay) {
    for (const MMRESULT result :
         {open(0, 8000, 16), open(9, 8000, 16), open(1, 4, 16), open(1, 8000, 64)})
        EXPECT_EQ(result, WAVERR_BADFORMAT);
    // A refused open must not announce MM_WOM_OPEN.
    EXPECT_THAT(notifications(), ElementsAre());
}

TEST(SdlSpeaker, WithoutACardSaysSoOnceAndPlaysByTheWallClock) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    std::counting_semaphore<> reports(0);
    testing::internal::CaptureStderr();
    // This speaker is dropped at once; opening the second must add no further line, since the
    // pattern matches exactly one.
    open_sdl_speaker({1, 8000}, [] {});
    const auto speaker = open_sdl_speaker({2, 8000}, [&] { reports.release(); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*no sound card[^\n]*\n"));

    // Time in which there was nothing to play does not count.
    reports.acquire();
    const auto start = std::chrono::steady_clock::now();
    // 1600 stereo frames at 8000 a second take 200 ms; the check below leaves 1 ms for rounding.
    speaker->queue(std::vector<float>(2 * 1600));
    while (speaker->frames_heard() < 1600)
        ASSERT_TRUE(reports.try_acquire_for(test::longest_wait));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 199ms);
    EXPECT_EQ(speaker->frames_heard(), 1600);
}

TEST(SdlCard, GivesThreeAndFiveChannelsTheirPlacesInFivePointOne) {
    // The driver that writes what it plays to a file, and says so every time.
    const test::TemporaryFolder folder;
    const std::filesystem::path played = folder.path() / "played";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);

    // Left, right, centre, bass, back left and back right.
    const std::pair<std::vector<float>, std::vector<float>> cases[] = {
        {{0.5, -0.5}, {0.5, -0.5}},
        {{0.125, 0.25, 0.375}, {0.125, 0.25, 0.375, 0, 0, 0}},
        {{0.125, 0.25, 0.375, 0.5, 0.625}, {0.125, 0.25, 0.375, 0, 0.5, 0.625}},
        {{0.125, 0.25, 0.375, 0.5, 0.625, 0.75}, {0.125, 0.25, 0.375, 0.5, 0.625, 0.75}},
    };
    // With five channels the bass place gets 0 and the back pair moves up one; three channels
    // leave bass and back silent. The values are binary fractions, so they can be compared
    // exactly.
    for (const auto& [frame, heard] : cases) {
        {
            // The inner block destroys the card before its file is read.
            SdlCard card({static_cast<int>(frame.size()), 8000});
            ASSERT_TRUE(card.is_open());
            std::vector<float> samples;
            for (int count = 0; count < card.chunk_frames(); ++count)
                samples.insert(samples.end(), frame.begin(), frame.end());
            card.queue(samples);
            ASSERT_TRUE(test::wait_for([&] { return card.frames_waiting() == 0; }));
        }
        // The card plays silence until the first chunk comes.
        const std::string bytes = test::read_file(played);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        // Every frame starts with a non-zero left sample, so the first non-zero value is the start
        // of a frame.
        const auto start = std::ranges::find_if(samples, [](float sample) { return sample != 0; });
        ASSERT_GE(samples.end() - start, std::ssize(heard));
        EXPECT_THAT(std::vector(start, start + std::ssize(heard)), ElementsAreArray(heard));
    }
}

} // namespace
} // namespace platform
