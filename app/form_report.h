/*
 * A modal message box with one text, which closes when its button is clicked.
 */
#pragma once

#include "gui/controls/button.h"
#include "gui/controls/frame.h"
#include "gui/core/form.h"

namespace app {

/// Shows a text until the user has acknowledged it.
class FormReport final : public tessel::Form {
public:
    FormReport(Form* owner, tessel::Properties& properties, std::u16string_view text)
        : Form(owner, properties, u"FormReport") {
        // Both controls are members with initialisers, so they exist by the time this body runs.
        text_.set_text(text);
    }

    void on_click(tessel::Control& sender, const tessel::ClickEvent&) override {
        // Compared by address, so clicks from other controls don't close the form.
        if (&sender == &ok_button_) close();
    }

private:
    tessel::ControlButton ok_button_{*this, u"btnOk"};
    tessel::ControlFrame text_{*this, u"frmReport"};
};

} // namespace app
