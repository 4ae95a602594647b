#pragma once

#include "platform/shell/internal/device_settings.h"

#include <functional>
#include <string>
#include <variant>

namespace platform {

/// What the CHIMEFORGE_ variables choose.
struct Environment {
    DeviceSettings device;
    int zoom = 1;
    std::string store; ///< An absolute path, as is the card's.
    std::string card;
};

struct EnvironmentError {
    std::string line; ///< For the user: the variable, its value and what it should be.
};

/// Gives a variable's value; an empty one counts as not set.
using VariableReader = std::function<std::string(const char* name)>;

std::variant<Environment, EnvironmentError> read_environment(const VariableReader& variable);

} // namespace platform
