#include "gui/controls/auto_control.h"

#include "gui/controls/button.h"
#include "gui/controls/frame.h"
#include "gui/controls/panel.h"
#include "gui/controls/picture_control.h"

namespace tessel {

std::unique_ptr<Control> create_auto_control(std::u16string_view kind, Container& parent,
                                             std::u16string_view name, ControlMode mode) {
    if (kind == u"Auto.Button") return std::make_unique<ControlButton>(parent, name, mode);
    if (kind == u"Auto.Frame") return std::make_unique<ControlFrame>(parent, name, mode);
    if (kind == u"Auto.Picture") return std::make_unique<ControlPicture>(parent, name, mode);
    if (kind == u"Auto.Panel") return std::make_unique<ControlPanel>(parent, name, mode);
    return nullptr;
}

} // namespace tessel
