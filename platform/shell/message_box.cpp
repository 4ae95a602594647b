/*
 * Writes a message to standard error and shows it in a box that fits between the bars. MessageBoxW
 * builds the box on the window thread, directly or through a delegated callback, and then runs it
 * as an overlay that a key or the OK button closes. The layout lives in one view record: scrolling
 * shifts it, taps are matched against it, and describe copies it out.
 */
#include "platform/shell/message_box.h"

#include "platform/shell/internal/shell_state.h"
#include "platform/text/unicode.h"
#include "platform/windows/input.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr std::chrono::seconds patience_with_window_thread{2};

class MessageBox final : public Overlay {
public:
    MessageBox(ShellState& shell, std::u16string_view text, std::u16string_view caption)
        : Overlay(shell) {
        view_.caption = caption;
        view_.text = text;
        lay_out();
    }

    void on_key(int key) override {
        const int line = shell_.theme.scaled(15);
        switch (key) {
        case VK_RETURN:
        case VK_SPACE:
        case VK_TBACK:
        case VK_TSOFT1:
        case VK_TSOFT2: return close();
        case VK_UP: return scroll(-line);
        case VK_DOWN: return scroll(line);
        // A page is one line less than the text area, so a line stays in sight: 176 high with a
        // line of 15 moves by 161.
        case VK_PRIOR: return scroll(line - view_.text_area.height());
        case VK_NEXT: return scroll(view_.text_area.height() - line);
        default: return;
        }
    }

    void on_pointer(const PointerEvent& event) override {
        if (event.action == PointerEvent::Action::move) return;
        const bool on_ok = view_.ok_button.contains(event.point);
        if (event.action == PointerEvent::Action::release) {
            // Closing takes a press and a release that are both on OK. A release clears the flag
            // wherever it lands, so sliding off the button cancels.
            if (std::exchange(ok_pressed_, false) && on_ok) close();
            return;
        }
        ok_pressed_ = on_ok;
        if (view_.area.contains(event.point) && !on_ok)
            on_key(event.point.y < centre(view_.text_area).y ? VK_PRIOR : VK_NEXT);
    }

    void on_rotated() override { lay_out(); }
    void describe(ShellView& view) const override { view.message_box = view_; }

private:
    // This also puts the text back at its top, so a rotation loses the scroll position.
    void lay_out() {
        const Theme& theme = shell_.theme;
        const RECT room = inset(theme.between_bars(), theme.scaled(10), theme.scaled(4));
        const int padding = theme.scaled(12);
        const int width = std::min(room.width(), theme.scaled(230));
        const int text_width = width - 2 * padding;
        const int caption_height = view_.caption.empty() ? 0 : theme.scaled(22);
        const SIZE button{theme.scaled(64), theme.scaled(26)};

        const int fixed_height = caption_height + button.cy + 3 * padding;
        const int text_height = theme.measure_wrapped_height(view_.text, text_width);
        // The text area gets what the fixed parts leave. With 84 of fixed height and 260 of room,
        // a text 300 high makes the box 260 and the text area 176.
        const int height = std::min(fixed_height + text_height, room.height());

        const POINT middle = centre(room);
        view_.area = offset({0, 0, width, height}, {middle.x - width / 2, middle.y - height / 2});
        const RECT inner = inset(view_.area, padding, padding);
        view_.caption_area = offset({0, 0, text_width, theme.scaled(16)}, top_left(inner));
        view_.ok_button = {inner.right - button.cx, inner.bottom - button.cy, inner.right,
                           inner.bottom};
        const POINT text_origin{inner.left, inner.top + caption_height};
        view_.text_area = offset({0, 0, text_width, height - fixed_height}, text_origin);
        view_.whole_text = offset({0, 0, text_width, text_height}, text_origin);
    }

    void scroll(int distance) {
        const int to_top = view_.whole_text.top - view_.text_area.top;
        const int to_bottom = view_.whole_text.bottom - view_.text_area.bottom;
        // The limits keep the text's ends from moving inside the text area. A text 300 high, at
        // the top of an area of 176, can move down by 124, so a page of 161 is cut to that. A text
        // that fits does not move.
        view_.whole_text = offset(view_.whole_text, {0, -std::clamp(distance, to_top, to_bottom)});
    }

    MessageBoxView view_;
    bool ok_pressed_ = false;
};

} // namespace

int MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) {
    const std::string heading = caption.empty() ? "" : to_utf8(caption) + ": ";
    std::fputs((heading + to_utf8(text) + '\n').c_str(), stderr);

    const auto show = [&] {
        using enum Overlay::Program;
        // Looked up inside the callback because the pointer is per thread and is null on a
        // delegating caller's.
        MessageBox(*ShellState::current(), text, caption)
            .run(owner, type & MB_SYSTEMMODAL ? stands_still : runs_on);
    };
    if (ShellState::current())
        show();
    else
        Switchboard::instance().delegate(show, patience_with_window_thread);
    return IDOK;
}

} // namespace platform
