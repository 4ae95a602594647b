#include "audio/pipeline/work_limit.h"

#include "platform/windows/thread.h"

#include <utility>

namespace audio {
namespace {

using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer makes the same work take up to twenty-five times as long, where a block grows by
// being copied whole, as libogg grows a long packet a page at a time.
constexpr std::chrono::milliseconds longest_work{5000};
#elif defined(SANITIZED_BUILD)
// The other sanitizers make most work take up to ten times as long.
constexpr std::chrono::milliseconds longest_work{2500};
#else
constexpr std::chrono::milliseconds longest_work{250};
#endif

thread_local const WorkLimit* outermost = nullptr;

} // namespace

WorkLimit::WorkLimit()
    : next_look_(Clock::now() + longest_work), worked_before_(platform::thread_work_time()) {
    if (!outermost) outermost = this;
}

WorkLimit::~WorkLimit() {
    if (outermost == this) outermost = nullptr;
}

WorkLimit::Pause::Pause() : paused_(std::exchange(outermost, nullptr)) {}

WorkLimit::Pause::~Pause() {
    outermost = paused_;
}

/// The clock on the wall is never behind the thread's own, and far cheaper to read: the thread's
/// own takes a call into the kernel. So it is read only once the thread could have worked for all
/// the time left at the last look.
bool WorkLimit::is_reached() {
    if (!outermost) return false;
    const auto now = Clock::now();
    if (now < outermost->next_look_) return false;
    const auto left = longest_work - (platform::thread_work_time() - outermost->worked_before_);
    outermost->next_look_ = now + left;
    return left < std::chrono::nanoseconds{0};
}

} // namespace audio
