/*
 * Gives window tests a real platform window whose traffic they can inspect and steer. Creation
 * enters the object in a static map keyed by handle, and the shared window procedure finds it
 * there, records the message and then runs the test's handler, paints, or falls back to the
 * default procedure. A free function builds a menu bar and swaps its buttons for the test's own.
 */
#pragma once

#include "platform/graphics/drawing.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/resources.h"
#include "platform/windows/painting.h"
#include "platform/windows/window.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace test {

/// A window that notes its messages and paints itself in one colour.
class RecordingWindow {
public:
    explicit RecordingWindow(platform::HWND owner = {}, std::u16string_view title = u"Window",
                             platform::DWORD style = platform::WS_VISIBLE) {
        using namespace platform;
        RegisterClassW(
            {.style = CS_DBLCLKS, .lpfnWndProc = procedure, .lpszClassName = u"Recording"});
        handle_ = CreateWindowExW(u"Recording", title, style, CW_USEDEFAULT, 0, 0, 0, owner);
        // A message sent while CreateWindowExW runs finds no entry yet, so it gets default
        // handling and is not recorded.
        all_[handle_] = this;
    }
    ~RecordingWindow() {
        // The entry goes first, so messages that DestroyWindow sends reach the default procedure
        // and not a half-destroyed object.
        all_.erase(handle_);
        platform::DestroyWindow(handle_);
    }
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    operator platform::HWND() const { return handle_; }

    // The result is built directly in the caller's variable, so the address entered in the map
    // stays right although the class cannot be copied or moved.
    RecordingWindow open_dialog(std::u16string_view title = {}) const {
        return RecordingWindow(handle_, title);
    }

    /// The messages since the last call.
    std::vector<platform::UINT> take_messages() {
        std::vector<platform::UINT> numbers;
        // The exchange empties the record, so later calls of wparams() count from here too.
        for (const platform::MSG& message : std::exchange(received_, {}))
            numbers.push_back(message.message);
        return numbers;
    }

    /// The wParam of each message of one kind so far.
    std::vector<platform::WPARAM> wparams(platform::UINT kind) const {
        std::vector<platform::WPARAM> values;
        for (const platform::MSG& message : received_)
            if (message.message == kind) values.push_back(message.wParam);
        return values;
    }

    platform::Pixel color = 0x336699;
    /// Each stands in for the default procedure.
    std::map<platform::UINT, std::function<void(platform::WPARAM, platform::LPARAM)>> on;

private:
    static platform::LRESULT procedure(platform::HWND handle, platform::UINT message,
                                       platform::WPARAM wparam, platform::LPARAM lparam) {
        using namespace platform;
        // Looking up with [] alone would insert a null pointer for an unknown handle.
        if (!all_.contains(handle)) return DefWindowProcW(handle, message, wparam, lparam);

        RecordingWindow& window = *all_[handle];
        window.received_.push_back({handle, message, wparam, lparam});
        // A handler for WM_PAINT also replaces paint(), so it has to call BeginPaint and EndPaint
        // itself.
        if (window.on.contains(message))
            window.on[message](wparam, lparam);
        else if (message == WM_PAINT)
            window.paint();
        else
            return DefWindowProcW(handle, message, wparam, lparam);
        return 1;
    }

    void paint() const {
        using namespace platform;
        PAINTSTRUCT paint;
        const OwnedBrush brush{CreateSolidBrush(to_colorref(color))};
        FillRect(BeginPaint(handle_, paint), {-1000, -1000, 1000, 1000}, brush.get());
        EndPaint(handle_, paint);
    }

    static inline std::map<platform::HWND, RecordingWindow*> all_;
    platform::HWND handle_{};
    std::vector<platform::MSG> received_;
};

/// A Pocket PC bar with these buttons in place of its resource's.
inline platform::HWND add_bar(platform::HWND window,
                              const std::vector<platform::TBBUTTON>& buttons) {
    using namespace platform;
    SHMENUBARINFO info{window, 1117, program_instance};
    SHCreateMenuBar(info);
    // Deleting index 0 moves the others down, so the loop ends with an empty bar.
    while (SendMessageW(info.hwndMB, TB_BUTTONCOUNT) > 0)
        SendMessageW(info.hwndMB, TB_DELETEBUTTON, 0);
    for (std::size_t index = 0; index < buttons.size(); ++index)
        SendMessageW(info.hwndMB, TB_INSERTBUTTON, index,
                     reinterpret_cast<LPARAM>(&buttons[index]));
    return info.hwndMB;
}

} // namespace test
