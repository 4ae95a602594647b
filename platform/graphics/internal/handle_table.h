#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace platform {

/// The live objects of one kind. An object stays at its address until it is removed.
template <typename Handle, typename Object>
class HandleTable {
public:
    static HandleTable& instance() {
        static HandleTable table;
        return table;
    }

    template <typename... Arguments>
    Handle add(Arguments&&... arguments) {
        const Handle handle{++last_};
        objects_.try_emplace(handle, std::forward<Arguments>(arguments)...);
        return handle;
    }

    /// Null for none and for a stale handle.
    Object* find(Handle handle) {
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : &found->second;
    }

    bool remove(Handle handle) { return objects_.erase(handle) != 0; }

private:
    std::unordered_map<Handle, Object> objects_;
    static inline std::uintptr_t last_ = 0;
};

} // namespace platform
