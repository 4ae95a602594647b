#pragma once

#include <map>
#include <memory>

namespace tessel {

/// Makes one `Rep` for each key, which lives for as long as anybody holds it.
template <typename Key, typename Rep>
class SharedCache {
public:
    std::shared_ptr<const Rep> get(const Key& key) {
        if (const auto found = entries_->find(key); found != entries_->end())
            return found->second.lock();

        const auto entry = std::make_shared<Entry>(entries_, key);
        std::shared_ptr<const Rep> rep(entry, &entry->rep);
        entries_->emplace(key, rep);
        return rep;
    }

private:
    using Entries = std::map<Key, std::weak_ptr<const Rep>>;

    struct Entry {
        Entry(std::shared_ptr<Entries> entries, const Key& key)
            : entries(std::move(entries)), key(key), rep(key) {}
        ~Entry() { entries->erase(key); }

        std::shared_ptr<Entries> entries;
        Key key;
        Rep rep;
    };

    /// Shared with the entries, which at the program's end may outlive the cache.
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

} // namespace tessel
