#pragma once

#include "app/control_files.h"
#include "gui/controls/button.h"
#include "gui/controls/check_box.h"
#include "gui/controls/frame.h"
#include "gui/controls/panel.h"
#include "gui/menus/menu_main_button.h"

// The four steps of the main form. They only hold controls, whose events travel up to the form.
namespace app {

/// A panel with two soft keys, each of which raises its name as a command. On a toolbar
/// the left one, which is the step's main action, comes first.
template <typename RightKey = tessel::MenuMainButton>
class StepPanel : public tessel::ControlPanel {
protected:
    StepPanel(tessel::Container& form, std::u16string_view name, std::u16string_view left_key,
              std::u16string_view right_key)
        : ControlPanel(form, name),
          right_key_(content(), right_key, untranslated, 1, tessel::right_softkey_item),
          left_key_(content(), left_key, untranslated, 0, tessel::left_softkey_item) {}

    tessel::Container& content() { return *get_container(); }

private:
    static constexpr std::u16string_view untranslated = u":)";

    RightKey right_key_;
    tessel::MenuMainButton left_key_;
};

struct PanelFile final : StepPanel<tessel::MenuMainSubMenu> {
    PanelFile(tessel::Container& form, std::u16string_view name)
        : StepPanel(form, name, u"Select", u"Menu") {}

    tessel::ControlFrame folder{content(), u"frmFolder"};
    ControlFiles files{content(), u"lstFiles"};
};

struct PanelStart final : StepPanel<> {
    PanelStart(tessel::Container& form, std::u16string_view name)
        : StepPanel(form, name, u"Start", u"Cancel") {}

    tessel::ControlButton start{content(), u"btnStart"};
};

struct PanelFinish final : StepPanel<> {
    PanelFinish(tessel::Container& form, std::u16string_view name)
        : StepPanel(form, name, u"Finish", u"Cancel") {}

    tessel::ControlButton finish{content(), u"btnFinish"};
};

struct PanelSave final : StepPanel<> {
    PanelSave(tessel::Container& form, std::u16string_view name)
        : StepPanel(form, name, u"Assign", u"Cancel") {}

    tessel::ControlCheckBox play{content(), u"chkPlay"};
    tessel::ControlButton reedit{content(), u"btnReedit"};
    tessel::ControlButton save{content(), u"btnSave"};
    tessel::ControlButton assign{content(), u"btnAssign"};
    tessel::ControlButton exit{content(), u"btnExit"};
};

} // namespace app
