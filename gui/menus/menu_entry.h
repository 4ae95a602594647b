#pragma once

#include "base/os/fatal_error.h"
#include "gui/core/listener.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// A vector for which an index outside it is a fatal error.
template <typename T>
class VBCollection : std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::back, Base::begin, Base::empty, Base::end, Base::size;
    using Base::emplace_back, Base::push_back;

    T& operator[](int index) { return Base::operator[](checked(index)); }
    const T& operator[](int index) const { return Base::operator[](checked(index)); }

private:
    std::size_t checked(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= size()) {
            os::fatal_error(u"VBCollection::operator[]", u"pos is invalid");
        }
        return static_cast<std::size_t>(index);
    }
};

/// One node of a menu tree. An entry with children is a sub-menu.
struct MenuEntry {
    MenuEntry(std::u16string_view id, std::u16string_view text) : id(id), text(text) {}

    /// Puts a separator after the last child, if there is one.
    void mark_last_separator();
    /// Gives a listener to every entry of the tree that has none.
    void give_listener(const WeakRef<Listener>& fallback);

    VBCollection<MenuEntry> children;
    std::u16string id; ///< The command that the listener gets when the entry is chosen.
    WeakRef<Listener> listener;
    std::u16string text;
    std::u16string shortcut_text;
    bool enabled = true;
    bool separator_after = false; ///< Not shown after the last entry of a level.
    bool checked = false;
    int image_index = -1; ///< Among the images of the Pocket PC toolbar.
};

} // namespace tessel
