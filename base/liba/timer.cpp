#include "base/liba/timer.h"

#include "base/liba/active_scheduler.h"
#include "platform/windows/tick_count.h"

namespace liba {

class Timer::Impl final : public CActive {
public:
    explicit Impl(Timer& owner) : owner_(owner) {}

    void start(double seconds) {
        cancel();
        const auto delay = static_cast<std::int64_t>(seconds * 1000);
        const auto due = static_cast<std::uint32_t>(platform::GetTickCount() + delay);
        set_active();
        CActiveScheduler::current().add_timer(*this, due);
    }

private:
    void run() override { owner_.listener_.on_timer(&owner_); }

    void DoCancel() override {
        if (CActiveScheduler::current().remove_timer(*this)) notify();
    }

    Timer& owner_;
};

Timer::Timer(Listener& listener) : impl_(std::make_unique<Impl>(*this)), listener_(listener) {}

Timer::~Timer() {
    stop();
}

void Timer::start(double seconds) {
    impl_->start(seconds);
}

void Timer::stop() {
    impl_->cancel();
}

bool Timer::is_active() const {
    return impl_->is_active();
}

} // namespace liba
