/*
 * Keeps each effect's remaining time as a plain number of seconds that does not run down by
 * itself: a caller must pass the new figure to SetRemainingSeconds. Set and SetCannonUpgrade start
 * an effect, Clear ends it, and the queries find an entry by the effect's GUID or by its item's.
 */
#include "Scripts/Saves/StatusEffectsSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void StatusEffectsSave::EffectEntry::DeclareFields(RecordFields& fields) {
    fields("guid", guid)("itemGuid", itemGuid);
    fields("remainingSeconds", remainingSeconds)("originalDuration", originalDuration);
    fields("hasCampType", hasCampType)("campType", campType);
    fields("isCannonUpgrade", isCannonUpgrade);
    fields("originalItemID", originalItemID)("originalItemLevel", originalItemLevel);
}

void StatusEffectsSave::DeclareFields(RecordFields& fields) {
    fields("_entries", _entries);
}

// Leaves the three upgrade fields as they are; SetCannonUpgrade relies on that when it ends by
// calling this.
void StatusEffectsSave::Set(std::string guid, float originalDuration, std::string itemGuid,
                            std::optional<RewardCampType> campType) {
    EffectEntry& entry = FindOrAppendEntry(_entries, &EffectEntry::guid, guid);
    entry.itemGuid = std::move(itemGuid);
    entry.hasCampType = campType.has_value();
    // A default stands here when no camp is given, so campType means something only while
    // hasCampType is true.
    entry.campType = campType.value_or(RewardCampType{});
    entry.remainingSeconds = originalDuration;
    entry.originalDuration = originalDuration;
    SerializationExtensions::Save(*this);
}

void StatusEffectsSave::SetCannonUpgrade(std::string guid, float originalDuration, std::string itemGuid,
                                         std::string originalItemID, int originalItemLevel,
                                         std::optional<RewardCampType> campType) {
    EffectEntry& entry = FindOrAppendEntry(_entries, &EffectEntry::guid, guid);
    // Fills the upgrade fields first and leaves the save to Set, which finds this same entry by
    // its GUID, so the record is written once with everything in it.
    entry.isCannonUpgrade = true;
    entry.originalItemID = std::move(originalItemID);
    entry.originalItemLevel = originalItemLevel;
    Set(std::move(guid), originalDuration, std::move(itemGuid), campType);
}

void StatusEffectsSave::SetRemainingSeconds(std::string_view guid, float seconds) {
    // An effect that is unknown or already cleared is not created, and nothing is saved.
    if (const auto entry = Find(guid)) {
        entry->remainingSeconds = seconds;
        SerializationExtensions::Save(*this);
    }
}

void StatusEffectsSave::Clear(std::string_view guid) {
    if (const auto entry = Find(guid)) {
        // Without its GUID the entry is no longer found, and a later Set of the same effect
        // appends a fresh one. Blanking itemGuid ends the match in GetRemainingSecondsByGuid as
        // well.
        entry->guid.clear();
        entry->itemGuid.clear();
        entry->hasCampType = false;
        entry->remainingSeconds = 0.0f;
        SerializationExtensions::Save(*this);
    }
}

void StatusEffectsSave::ClearAll() {
    _entries.clear();
    SerializationExtensions::Save(*this);
}

bool StatusEffectsSave::IsWeaponReward(std::string_view guid) const {
    const auto entry = Find(guid);
    // An upgrade can name an item too, so the flag has to be ruled out to keep the two kinds
    // apart.
    return entry && !entry->isCannonUpgrade && !entry->itemGuid.empty();
}

bool StatusEffectsSave::IsCannonUpgradeReward(std::string_view guid) const {
    const auto entry = Find(guid);
    return entry && entry->isCannonUpgrade;
}

bool StatusEffectsSave::IsEliteCrewReward(std::string_view guid) const {
    const auto entry = Find(guid);
    return entry && entry->hasCampType && entry->campType == RewardCampType::Tavern;
}

std::string StatusEffectsSave::GetItemGuid(std::string_view guid) const {
    const auto entry = Find(guid);
    return entry ? entry->itemGuid : std::string();
}

float StatusEffectsSave::GetRemainingSeconds(std::string_view guid) const {
    const auto entry = Find(guid);
    return entry ? entry->remainingSeconds : 0.0f;
}

float StatusEffectsSave::GetOriginalDuration(std::string_view guid) const {
    const auto entry = Find(guid);
    return entry ? entry->originalDuration : 0.0f;
}

float StatusEffectsSave::GetRemainingSecondsByGuid(std::string_view itemGuid) const {
    const auto entry = FindEntry(_entries, &EffectEntry::itemGuid, itemGuid);
    return entry ? entry->remainingSeconds : 0.0f;
}

} // namespace Corvane::Saves
