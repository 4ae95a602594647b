#pragma once

#include "base/liba/lock.h"
#include "base/liba/nocopy.h"

#include <atomic>
#include <type_traits>

// A chain of stages is driven in one direction only. Pulling asks upstream and takes the stages'
// locks in that order; pushing hands downstream and takes them in the other.
//
// Stages never disconnect themselves. Their owner disconnects a stage before destroying it, and
// destroys it only when no thread can reach it.
namespace audio {

template <typename T>
class Provider;
template <typename T>
class Consumer;

/// Takes the provider off its consumer and, unless `consumer` is null, links it to that one.
/// Waits for a push or a pull that is under way on either link.
template <typename T>
void connect(Provider<T>& provider, std::type_identity_t<Consumer<T>>* consumer) {
    if (Consumer<T>* const old = provider.consumer_) {
        const liba::Lock lock(old->lock_);
        old->provider_ = nullptr;
        provider.consumer_ = nullptr;
    }
    if (!consumer) return;
    const liba::Lock lock(consumer->lock_);
    consumer->provider_ = &provider;
    provider.consumer_ = consumer;
}

template <typename T>
class Provider {
public:
    virtual ~Provider() = default;

    /// The next block, of at most `count` frames when it is PCM; empty when there is no more.
    virtual T read(int count) = 0;

    /// Hands a block to the consumer, under that one's lock. Without a consumer it is dropped.
    void push(const T& block) {
        Consumer<T>* const consumer = consumer_;
        if (!consumer) return;
        const liba::Lock lock(consumer->lock_);
        // The link may have been cut while this thread waited.
        if (consumer_ == consumer) consumer->on_data(block);
    }

private:
    friend void connect<T>(Provider&, Consumer<T>*);

    std::atomic<Consumer<T>*> consumer_ = nullptr;
};

template <typename T>
class Consumer : liba::Nocopy {
public:
    /// Lets a call that is running on another thread finish.
    virtual ~Consumer() { const liba::Lock lock(lock_); }

    /// Receives a pushed block. The pusher holds the stage's lock.
    virtual void on_data(const T&) {}

    /// The provider's next block; empty without a provider. The caller holds the stage's lock.
    T pull(int count) { return provider_ ? provider_->read(count) : T{}; }

protected:
    /// Guards the whole stage, and its link to the provider.
    mutable liba::CriticalSection lock_;

private:
    friend Provider<T>;
    friend void connect<T>(Provider<T>&, Consumer*);

    Provider<T>* provider_ = nullptr;
};

/// A stage that turns each block into one other, whichever way the chain is driven.
template <typename In, typename Out>
class Processor : public Consumer<In>, public Provider<Out> {
public:
    virtual Out process(const In& block) = 0;

    void on_data(const In& block) override {
        const liba::Lock lock(this->lock_);
        this->push(process(block));
    }

    Out read(int count) override {
        const liba::Lock lock(this->lock_);
        return process(this->pull(count));
    }
};

} // namespace audio
