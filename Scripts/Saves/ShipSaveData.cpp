/*
 * Looks stats up by type in a list that may lack some of them: reading a missing one gives 0, and
 * setting it adds the entry.
 */
#include "Scripts/Saves/ShipSaveData.h"

#include "Scripts/Saves/Core/RecordFields.h"

namespace Corvane::Saves {

using namespace Engine;
using StatsSystem::Data::StatType;

void ShipSaveData::StatsData::DeclareFields(RecordFields& fields) {
    fields("type", type)("level", level);
}

void ShipSaveData::EquipmentData::DeclareFields(RecordFields& fields) {
    fields("GUID", guid)("slotID", slotID);
}

void ShipSaveData::DeclareFields(RecordFields& fields) {
    fields("ID", id)("GUID", guid)("stats", stats)("equipment", equipment);
}

int ShipSaveData::GetStatLevel(StatType type) const {
    const auto stat = FindEntry(stats, &StatsData::type, type);
    return stat ? stat->level : 0;
}

void ShipSaveData::SetStatLevel(StatType type, int level) {
    FindOrAppendEntry(stats, &StatsData::type, type).level = level;
}

void ShipSaveData::Clone(const ShipSaveData& other) {
    guid = other.guid;
    // Copies the pointers, not the entries: a level changed later on an existing entry shows in
    // both ships, while an entry added later shows in one.
    stats = other.stats;
    equipment = other.equipment;
}

} // namespace Corvane::Saves
