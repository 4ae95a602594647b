#include "base/os/log.h"

#include "base/liba/lock.h"
#include "base/os/registry.h"
#include "base/os/text_stream_file.h"

#include <memory>

namespace os {
namespace {

/// The one stream that every log statement holds. Only what lies behind it is ever replaced,
/// under the lock that the writers take, so no thread is left writing to a closed file.
class Log final : public liba::TextOStream {
public:
    void follow_switch() {
        const liba::Lock lock(lock_);
        std::uint32_t value = 0;
        read_registry_dword(switches_key, u"Log", value);
        if ((value != 0) == enabled_) return;

        enabled_ = value != 0;
        if (enabled_)
            stream_ = std::make_unique<TextOStreamFile>(u"%app_full_name%.txt");
        else
            stream_ = std::make_unique<liba::TextOStreamEmpty>();
    }

    void write(std::u16string_view text) override {
        const liba::Lock lock(lock_);
        stream_->write(text);
    }

    void flush() override {
        const liba::Lock lock(lock_);
        stream_->flush();
    }

private:
    liba::CriticalSection lock_;
    bool enabled_ = false;
    std::unique_ptr<liba::TextOStream> stream_ = std::make_unique<liba::TextOStreamEmpty>();
};

} // namespace

liba::TextOStream& log() {
    static Log the_log;
    the_log.follow_switch();
    return the_log;
}

} // namespace os
