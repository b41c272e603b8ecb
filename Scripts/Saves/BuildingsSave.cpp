/*
 * Keeps a destruction time per building id and saves the record after each set or clear. Setting a
 * time again overwrites the building's existing entry, so it adds no second one.
 */
#include "Scripts/Saves/BuildingsSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void BuildingsSave::BuildingDestructionEntry::DeclareFields(RecordFields& fields) {
    fields("buildingId", buildingId)("destructionTicks", destructionTicks);
}

void BuildingsSave::DeclareFields(RecordFields& fields) {
    fields("_entries", _entries);
}

void BuildingsSave::SetDestructionTime(std::string_view buildingId, DateTime time) {
    if (!buildingId.empty()) {
        FindOrAppendEntry(_entries, &BuildingDestructionEntry::buildingId, buildingId).destructionTicks = time.ticks;
        SerializationExtensions::Save(*this);
    }
}

void BuildingsSave::ClearDestructionTime(std::string_view buildingId) {
    if (!buildingId.empty()) {
        // Erasing every match matters if a loaded list repeats an id: the lookup would otherwise
        // find the next entry.
        std::erase_if(_entries, [buildingId](const auto& entry) { return entry->buildingId == buildingId; });
        SerializationExtensions::Save(*this);
    }
}

std::optional<DateTime> BuildingsSave::TryGetDestructionTime(std::string_view buildingId) const {
    const auto entry = FindEntry(_entries, &BuildingDestructionEntry::buildingId, buildingId);
    // A loaded entry that lacks its id field has an empty id and would match an empty argument,
    // hence the separate test.
    if (buildingId.empty() || !entry) {
        return std::nullopt;
    }
    return DateTime{entry->destructionTicks};
}

} // namespace Corvane::Saves
