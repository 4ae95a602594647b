#pragma once

#include "platform/windows/handles.h"
#include "platform/windows/thread.h"

#include <cstdint>

// Wave output. Every call is for any thread. A device's notifications are posted to the thread that
// was named when it was opened, with the device in wParam.
namespace platform {

enum class HWAVEOUT : std::uintptr_t {};

constexpr UINT MM_WOM_OPEN = 0x3BB;
constexpr UINT MM_WOM_CLOSE = 0x3BC;
/// A buffer has been heard or dropped, and is its owner's again. lParam points to its WAVEHDR.
constexpr UINT MM_WOM_DONE = 0x3BD;

enum MMRESULT {
    MMSYSERR_NOERROR,
    MMSYSERR_NODRIVER,
    MMSYSERR_INVALHANDLE,
    MMSYSERR_INVALPARAM,
    WAVERR_BADFORMAT,
    WAVERR_STILLPLAYING,
    WAVERR_UNPREPARED,
};

constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

struct WAVEFORMATEX {
    bool operator==(const WAVEFORMATEX&) const = default;

    std::uint16_t wFormatTag = 0;
    std::uint16_t nChannels = 0;
    DWORD nSamplesPerSec = 0;
    DWORD nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
};

constexpr DWORD WHDR_PREPARED = 2;

struct WAVEHDR {
    const std::uint8_t* lpData = nullptr;
    DWORD dwBufferLength = 0;
    DWORD dwFlags = 0;
};

constexpr UINT TIME_SAMPLES = 2;

struct MMTIME {
    UINT wType = TIME_SAMPLES;
    DWORD sample = 0;
};

constexpr UINT WAVE_MAPPER = 0xFFFFFFFF;
constexpr DWORD CALLBACK_THREAD = 0x20000;

/// Takes unsigned 8-bit and signed 16-, 24- and 32-bit PCM of 1 to 8 channels at 1000 to 384000 Hz.
MMRESULT waveOutOpen(HWAVEOUT& device, UINT device_id, const WAVEFORMATEX& format,
                     ThreadId callback, DWORD flags);
/// Refuses while buffers are queued.
MMRESULT waveOutClose(HWAVEOUT device);

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR& header);
MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR& header);
/// Queues the whole frames of a prepared buffer.
MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR& header);

/// Falls silent, hands back every queued buffer, and starts the position anew.
MMRESULT waveOutReset(HWAVEOUT device);

/// The frames that have been heard.
MMRESULT waveOutGetPosition(HWAVEOUT device, MMTIME& time);

/// For the buffers written from now on. The low half is the left channel's, the high half the
/// right one's, and 0xFFFF is the full level.
MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume);

} // namespace platform
