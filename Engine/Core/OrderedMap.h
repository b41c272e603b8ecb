#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that is walked in the order its keys were added, so that runs repeat. It searches linearly: it is meant for
/// the dozens of entries that game data has, not for thousands.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when absent. Good until the next key is added or removed.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* const value = Find(key);
        return value != nullptr ? *value : fallback;
    }

    /// Throws when absent.
    const Value& At(const Key& key) const {
        const Value* const value = Find(key);
        return value != nullptr ? *value : throw std::out_of_range("The map has no such key");
    }

    /// Adds a default value when absent.
    Value& operator[](const Key& key) {
        Value* const value = Find(key);
        return value != nullptr ? *value : _entries.emplace_back(key, Value()).second;
    }

    bool Remove(Key key) {
        return std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { _entries.clear(); }
    void Reserve(size_t count) { _entries.reserve(count); }
    size_t Size() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Engine
