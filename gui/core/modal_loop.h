#pragma once

#include "platform/windows/messages.h"

namespace tessel {

class Form;
class FormImpl;

/// Translates and dispatches a message. False when it is the one that ends a modal loop.
bool pump_message(const platform::MSG& message);

/// The loop of Form::do_modal().
void run_modal_loop(Form& form, FormImpl& window);

} // namespace tessel
