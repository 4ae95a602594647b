#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

namespace tessel {

class Form;

/// Paints a form's window. What has changed is painted into a back buffer, and what the window
/// lacks is copied from there. The registry switch "Flicker" does without the buffer.
class FormPainter {
public:
    explicit FormPainter(Form& form);

    void invalidate(const platform::RECT& area);
    /// Drops the back buffer, so that everything is painted anew at the window's new size.
    void reset();
    /// For WM_PAINT.
    void paint();

private:
    bool prepare_back_buffer(const platform::RECT& client);
    void paint_form(platform::HDC dc, const platform::RECT& area);

    Form& form_;
    bool direct_;
    platform::RECT dirty_;
    platform::OwnedBitmap back_buffer_;
};

} // namespace tessel
