#pragma once

#include "base/liba/nocopy.h"

#include <memory>

namespace tessel {

/// The base of objects that a WeakRef can point to.
class Watchable : liba::Nocopy {
protected:
    Watchable() = default;
    ~Watchable() = default;

private:
    template <typename T>
    friend class WeakRef;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A pointer that turns null when its object is destroyed. Making one allocates nothing.
///
/// Any event handler may run a modal loop, and inside any loop the skin may be reloaded, which
/// destroys the controls made from it. So code that goes on after raising an event, or keeps a
/// listener for later, holds one of these.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) {
        if (object) life_ = static_cast<const Watchable*>(object)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace tessel
