#pragma once

#include "app/conversion.h"
#include "base/liba/thread.h"
#include "gui/controls/button.h"
#include "gui/controls/progress.h"
#include "gui/core/form.h"

namespace app {

/// Shows a conversion's progress while a worker thread runs it. Unless execute() has answered
/// true, no output file remains once the form is gone.
class FormConverting final : public tessel::Form, private liba::Thread {
public:
    FormConverting(Form* owner, tessel::Properties& properties, std::u16string_view source_path,
                   std::u16string_view output_path, int start, int finish);

    bool has_free_space() const { return conversion_.has_free_space(); }

    /// Converts until that is done or the form is closed. True when the ringtone was made.
    [[nodiscard]] bool execute();

    void on_click(tessel::Control& sender, const tessel::ClickEvent& event) override;
    void on_timer(int id) override;

private:
    void run() override;
    void stop_worker();

    tessel::ControlButton cancel_button_{*this, u"btnCancel"};
    tessel::ControlProgress progress_bar_{*this, u"pbConverting"};
    Conversion conversion_;
    const int progress_timer_;
};

} // namespace app
