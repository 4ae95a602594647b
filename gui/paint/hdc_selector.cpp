#include "gui/paint/hdc_selector.h"

#include "base/os/fatal_error.h"

namespace tessel {

HDCSelector::HDCSelector(platform::HBITMAP bitmap)
    : dc_(bitmap == platform::HBITMAP{} ? platform::HDC{} : platform::CreateCompatibleDC()),
      selection_(dc_.get(), bitmap) {
    if (dc_ && !selection_.succeeded())
        os::fatal_error(u"HDCSelector::HDCSelector", u"Failed to select bitmap into context");
}

} // namespace tessel
