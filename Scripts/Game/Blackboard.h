#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Game {

/// The named values that the states of one enemy ship share. A key keeps its storage when it is removed, so that
/// finding and losing targets does not allocate.
class Blackboard {
public:
    /// T's default when the key is absent. Throws when it holds another type.
    template <class T>
    T GetValue(std::string_view key) const {
        const Entry* const entry = Find(key);
        return entry != nullptr && entry->isSet ? std::any_cast<T>(entry->value) : T();
    }

    template <class T>
    void SetValue(std::string_view key, std::type_identity_t<T> value) {
        Entry& entry = FindOrAdd(key);
        entry.isSet = true;
        if (T* const held = std::any_cast<T>(&entry.value)) {
            *held = std::move(value);
        } else {
            entry.value = std::move(value);
        }
    }

    bool HasKey(std::string_view key) const;
    void RemoveKey(std::string_view key) { FindOrAdd(key).isSet = false; }

private:
    struct Entry {
        std::string key;
        std::any value;
        bool isSet = false;
    };

    const Entry* Find(std::string_view key) const;
    Entry& FindOrAdd(std::string_view key);

    std::vector<Entry> _data;
};

} // namespace Corvane::Game
