#pragma once

#include "gui/core/form.h"
#include "gui/menus/menu_main.h"

namespace app::dialogs {

/// All that it shows is declared by its skin, the button "btnOk" among it.
class FormAbout final : public tessel::Form {
public:
    FormAbout(Form* owner, tessel::Properties& properties, std::u16string_view skin_form)
        : Form(owner, properties, skin_form) {}

    void on_click(tessel::Control& sender, const tessel::ClickEvent&) override {
        if (sender.get_id() == u"btnOk") close();
    }

private:
    tessel::ControlMenuMain menu_{*this, u"MenuMain"};
};

} // namespace app::dialogs
