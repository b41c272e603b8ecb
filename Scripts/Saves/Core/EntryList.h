#pragma once

#include <memory>
#include <vector>

namespace Corvane::Saves {

/// A list in a save record. Its entries are shared, because cloud data may replace the list while one is being held.
template <class Entry>
using EntryList = std::vector<std::shared_ptr<Entry>>;

/// The first entry whose member has this value, or none.
template <class Entry, class Member, class Value>
std::shared_ptr<Entry> FindEntry(const EntryList<Entry>& list, Member Entry::*member, const Value& value) {
    for (const std::shared_ptr<Entry>& entry : list) {
        if ((*entry).*member == value) {
            return entry;
        }
    }
    return nullptr;
}

/// The same, appending such an entry when there is none.
template <class Entry, class Member, class Value>
Entry& FindOrAppendEntry(EntryList<Entry>& list, Member Entry::*member, const Value& value) {
    if (const std::shared_ptr<Entry> found = FindEntry(list, member, value)) {
        return *found;
    }
    Entry& entry = *list.emplace_back(std::make_shared<Entry>());
    entry.*member = value;
    return entry;
}

} // namespace Corvane::Saves
