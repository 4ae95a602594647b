/*
 * Maps wave handles to shared devices and turns the outcome of each call into an MMRESULT.
 * waveOutOpen enters a device in the map, and the other calls look it up there and refuse a handle
 * they don't find. A buffer has to be prepared before it is written, and is refused for writing or
 * unpreparing while it is queued. Lookups hold the map's lock only briefly; the device then uses
 * its own.
 */
#include "platform/sound/wave_out.h"

#include "platform/sound/internal/wave_device.h"
#include "platform/windows/internal/switchboard.h"

#include <atomic>
#include <map>

namespace platform {
namespace {

// The first handle is 1, so 0, which a failed waveOutOpen leaves behind, names no device.
std::atomic<std::uintptr_t> last_handle = 0;
std::mutex devices_mutex;
std::map<HWAVEOUT, std::shared_ptr<WaveDevice>> devices;

// The shared pointer keeps the device alive for the caller even if another thread closes it
// meanwhile.
std::shared_ptr<WaveDevice> find_device(HWAVEOUT handle) {
    const std::lock_guard lock(devices_mutex);
    const auto found = devices.find(handle);
    return found == devices.end() ? nullptr : found->second;
}

} // namespace

MMRESULT waveOutOpen(HWAVEOUT& handle, UINT device_id, const WAVEFORMATEX& format,
                     ThreadId callback, DWORD flags) {
    handle = {};
    Host* const host = Switchboard::instance().host();
    if (!host || device_id != WAVE_MAPPER) return MMSYSERR_NODRIVER;
    if (flags != CALLBACK_THREAD) return MMSYSERR_INVALPARAM;
    if (!WaveDevice::can_play(format)) return WAVERR_BADFORMAT;

    handle = HWAVEOUT{++last_handle};
    const auto device = std::make_shared<WaveDevice>(handle, format, callback, *host);
    const std::lock_guard lock(devices_mutex);
    devices.emplace(handle, device);
    // The device is in the map before the message goes out, so the listener can use the handle as
    // soon as it hears of it.
    device->notify(MM_WOM_OPEN);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT handle) {
    const auto device = find_device(handle);
    if (!device) return MMSYSERR_INVALHANDLE;
    if (device->is_playing()) return WAVERR_STILLPLAYING;

    const std::lock_guard lock(devices_mutex);
    // The local pointer still holds the device, which can therefore post its last message after
    // leaving the map.
    devices.erase(handle);
    device->notify(MM_WOM_CLOSE);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT handle, WAVEHDR& header) {
    if (!find_device(handle)) return MMSYSERR_INVALHANDLE;
    // Nothing happens in the device itself; this flag is what waveOutWrite asks for.
    header.dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT handle, WAVEHDR& header) {
    const auto device = find_device(handle);
    if (!device) return MMSYSERR_INVALHANDLE;
    if (device->is_queued(header)) return WAVERR_STILLPLAYING;
    header.dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT handle, WAVEHDR& header) {
    const auto device = find_device(handle);
    if (!device) return MMSYSERR_INVALHANDLE;
    if (!(header.dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
    // Buffers are told apart by the address of their header, so the header must stay where it is
    // while queued.
    if (device->is_queued(header)) return WAVERR_STILLPLAYING;
    device->write(header);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT handle) {
    const auto device = find_device(handle);
    if (!device) return MMSYSERR_INVALHANDLE;
    device->reset();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetPosition(HWAVEOUT handle, MMTIME& time) {
    const auto device = find_device(handle);
    if (!device) return MMSYSERR_INVALHANDLE;
    time = {TIME_SAMPLES, static_cast<DWORD>(device->frames_heard())};
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutSetVolume(HWAVEOUT handle, DWORD volume) {
    const auto device = find_device(handle);
    if (!device) return MMSYSERR_INVALHANDLE;
    device->set_volume(volume);
    return MMSYSERR_NOERROR;
}

} // namespace platform
