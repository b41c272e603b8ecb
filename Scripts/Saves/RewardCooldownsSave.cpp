/*
 * Notes when each reward type was last used and leaves the cooldown's length to the caller, so one
 * stored moment can be checked against different lengths.
 */
#include "Scripts/Saves/RewardCooldownsSave.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void RewardCooldownsSave::CooldownEntry::DeclareFields(RecordFields& fields) {
    fields("type", type)("lastShownTicks", lastShownTicks);
}

void RewardCooldownsSave::DeclareFields(RecordFields& fields) {
    fields("_entries", _entries);
}

void RewardCooldownsSave::SetCooldown(Ads::RewardType type) {
    FindOrAppendEntry(_entries, &CooldownEntry::type, type).lastShownTicks = Time::UtcNow().ticks;
    SerializationExtensions::Save(*this);
}

void RewardCooldownsSave::RemoveCooldown(Ads::RewardType type) {
    if (const auto entry = FindEntry(_entries, &CooldownEntry::type, type)) {
        // Erases by pointer, and saves only when there was an entry to drop.
        std::erase(_entries, entry);
        SerializationExtensions::Save(*this);
    }
}

bool RewardCooldownsSave::IsOnCooldown(Ads::RewardType type, float cooldownSeconds) const {
    const auto entry = FindEntry(_entries, &CooldownEntry::type, type);
    // With a cooldown of 300, 120 seconds since the last use answers true and exactly 300 false; a
    // type without an entry is not on cooldown.
    return entry && Time::UtcNow().SecondsSince({entry->lastShownTicks}) < cooldownSeconds;
}

} // namespace Corvane::Saves
