#pragma once

#include <string_view>

namespace test {

/// Makes the program's calls to the file system fail, which the linker routes through here.
class FailingCalls {
public:
    enum class Duration { once, from_then_on };

    /// Lets `calls` of them succeed first.
    static void start(int calls, Duration duration);
    /// Tells whether any call has been failed.
    static bool stop();
    /// The name of the first call that failed since the start; empty when none has.
    static std::string_view first_failed();
};

} // namespace test
