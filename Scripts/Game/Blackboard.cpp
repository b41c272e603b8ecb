/*
 * Keeps entries in a plain list that is searched from the front, so that a key costs a scan, and
 * adds an unset entry when FindOrAdd meets a new key.
 */
#include "Scripts/Game/Blackboard.h"

#include <algorithm>

namespace Corvane::Game {

bool Blackboard::HasKey(std::string_view key) const {
    const Entry* const entry = Find(key);
    return entry != nullptr && entry->isSet;
}

// The pointer holds only until FindOrAdd next grows the list.
const Blackboard::Entry* Blackboard::Find(std::string_view key) const {
    const auto found = std::ranges::find(_data, key, &Entry::key);
    return found != _data.end() ? &*found : nullptr;
}

Blackboard::Entry& Blackboard::FindOrAdd(std::string_view key) {
    const auto found = std::ranges::find(_data, key, &Entry::key);
    return found != _data.end() ? *found : _data.emplace_back(Entry{.key = std::string(key)});
}

} // namespace Corvane::Game
