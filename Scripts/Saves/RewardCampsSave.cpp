/*
 * Keeps one entry per camp type with the UTC moments at which its lifetime and cooldown end, so
 * time goes on counting while the game is closed. SetActive and the two SetInactive methods
 * replace the whole entry through Store, which saves; the queries compare the stored moments with
 * the current time.
 */
#include "Scripts/Saves/RewardCampsSave.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void RewardCampsSave::CampEntry::DeclareFields(RecordFields& fields) {
    fields("type", type)("isActive", isActive);
    fields("lifetimeExpiryTicks", lifetimeExpiryTicks)("cooldownExpiryTicks", cooldownExpiryTicks);
}

void RewardCampsSave::DeclareFields(RecordFields& fields) {
    fields("_entries", _entries);
}

void RewardCampsSave::SetActive(RewardCampType type, float lifetime) {
    Store({.type = type, .isActive = true, .lifetimeExpiryTicks = Time::UtcNow().AddSeconds(lifetime).ticks});
}

// Leaves isActive false and the lifetime at 0, so the old lifetime cannot be read after this.
void RewardCampsSave::SetInactive(RewardCampType type, float cooldown) {
    Store({.type = type, .cooldownExpiryTicks = Time::UtcNow().AddSeconds(cooldown).ticks});
}

// Must run while the entry still holds its lifetime, since Store resets that to 0. A camp that
// ended 40 seconds ago, with a cooldown of 60, has 20 seconds left to wait.
void RewardCampsSave::SetInactiveFromLifetime(RewardCampType type, float cooldown) {
    const auto entry = Find(type);
    const DateTime lifetimeEnd{entry ? entry->lifetimeExpiryTicks : 0};
    Store({.type = type, .cooldownExpiryTicks = lifetimeEnd.AddSeconds(cooldown).ticks});
}

void RewardCampsSave::ClearAll() {
    _entries.clear();
    SerializationExtensions::Save(*this);
}

bool RewardCampsSave::IsActive(RewardCampType type) const {
    const auto entry = Find(type);
    // isActive stays true in the record when the lifetime runs out, so the clock has to be asked
    // too.
    return entry && entry->isActive && !IsLifetimeExpired(type);
}

bool RewardCampsSave::IsLifetimeExpired(RewardCampType type) const {
    const auto entry = Find(type);
    return !entry || Time::UtcNow().ticks >= entry->lifetimeExpiryTicks;
}

float RewardCampsSave::GetRemainingCooldown(RewardCampType type) const {
    const auto entry = Find(type);
    const double seconds = entry ? DateTime{entry->cooldownExpiryTicks}.SecondsSince(Time::UtcNow()) : 0.0;
    // An expiry 10 seconds in the past gives -10, which is raised to 0.
    return static_cast<float>(std::max(seconds, 0.0));
}

float RewardCampsSave::GetRemainingLifetime(RewardCampType type) const {
    const auto entry = Find(type);
    const double seconds = entry ? DateTime{entry->lifetimeExpiryTicks}.SecondsSince(Time::UtcNow()) : 0.0;
    return static_cast<float>(std::max(seconds, 0.0));
}

void RewardCampsSave::Store(const CampEntry& entry) {
    FindOrAppendEntry(_entries, &CampEntry::type, entry.type) = entry;
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
