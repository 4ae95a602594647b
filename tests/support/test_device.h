#pragma once

#include "platform/device.h"
#include "tests/support/memory_host.h"
#include "tests/support/script.h"
#include "tests/support/test_storage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

using platform::DeviceKind;

constexpr DeviceKind all_device_kinds[] = {DeviceKind::pocket_pc, DeviceKind::pocket_pc_classic,
                                           DeviceKind::smartphone};

/// A booted device with throw-away storage, and a user to work it. One at a time.
class TestDevice {
public:
    explicit TestDevice(DeviceKind kind = DeviceKind::pocket_pc,
                        platform::SIZE screen = {240, 320});

    TestStorage& storage() { return storage_; }
    MemoryHost& host() { return host_; }
    Script& user() { return script_; }

    /// Outside any modal loop: handles messages, and the user's steps, until the program is idle.
    void pump() { script_.run(); }
    /// The same, while the clock moves on.
    void advance(platform::Milliseconds time) { script_.wait(time).run(); }

    /// 0xRRGGBB at a point of the screen, as it was when the program was last idle.
    std::uint32_t pixel(platform::POINT point) const;
    void save_png(const std::filesystem::path& path) const;

    platform::ShellView shell() const { return device_.shell_view(); }
    std::u16string title() const { return shell().title_bar.title; }
    bool has_ok_button() const { return shell().title_bar.ok_button.has_value(); }
    /// From left to right; a separator is "-".
    std::vector<std::u16string> bar_captions() const;
    /// Those of the innermost open pop-up, or none; a separator is "-".
    std::vector<std::u16string> popup_captions() const;
    std::optional<std::u16string> message_box_text() const;

private:
    TestStorage storage_;
    MemoryHost host_;
    platform::Device device_;
    Script script_{host_, device_};
};

} // namespace test
