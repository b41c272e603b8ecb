/*
 * Looks zone entries up by GUID and keeps the stored record current: a save changes or adds one
 * entry, then writes the whole record at once.
 */
#include "Scripts/Saves/ZonesSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void ZoneSaveData::DeclareFields(RecordFields& fields) {
    fields("GUID", guid)("timer", timer)("isAlive", isAlive);
}

void ZonesSave::DeclareFields(RecordFields& fields) {
    fields("zonesData", _zonesData);
}

std::shared_ptr<ZoneSaveData> ZonesSave::TryGet(std::string_view guid) const {
    return FindEntry(_zonesData, &ZoneSaveData::guid, guid);
}

void ZonesSave::Save(const std::shared_ptr<ZoneSaveData>& data) {
    // Assigning through the pointer keeps the list's own object, so code that got it earlier from
    // TryGet sees the new values.
    if (const auto stored = TryGet(data->guid)) {
        *stored = *data;
    } else {
        _zonesData.push_back(data);
    }
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
