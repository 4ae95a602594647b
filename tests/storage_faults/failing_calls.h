#pragma once

namespace test {

/// Makes the program's calls to the file system fail, which the linker routes through here.
class FailingCalls {
public:
    enum class Duration { once, from_then_on };

    /// Lets `calls` of them succeed first. Given a name such as "statvfs", counts and fails only
    /// the calls of that name.
    static void start(int calls, Duration duration, const char* only = nullptr);
    /// Tells whether any call has been failed.
    static bool stop();
};

} // namespace test
