/*
 * Passes requests on to the application's scheduler, which maintains the active_ flag.
 */
#include "base/liba/active.h"

#include "base/liba/active_scheduler.h"
#include "base/os/fatal_error.h"

namespace liba {

CActive::~CActive() {
    // The scheduler would be left with a pointer to a destroyed object.
    if (active_) os::fatal_error(u"CActive::~CActive()", u"Active object is already active");
}

void CActive::set_active() {
    CActiveScheduler::current().set_active(*this);
}

void CActive::notify() {
    CActiveScheduler::current().notify(*this);
}

void CActive::cancel() {
    if (active_) CActiveScheduler::current().cancel(*this);
}

} // namespace liba
