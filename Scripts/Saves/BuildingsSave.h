#pragma once

#include "Engine/Core/DateTime.h"
#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Saves {

/// When each ruined building was destroyed, so that it can be rebuilt hours later. An empty id is ignored.
class BuildingsSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::Buildings; }
    void DeclareFields(RecordFields& fields) override;

    void SetDestructionTime(std::string_view buildingId, Engine::DateTime time);
    void ClearDestructionTime(std::string_view buildingId);
    std::optional<Engine::DateTime> TryGetDestructionTime(std::string_view buildingId) const;

private:
    struct BuildingDestructionEntry {
        std::string buildingId;
        int64_t destructionTicks = 0; ///< UTC.

        void DeclareFields(RecordFields& fields);
    };

    EntryList<BuildingDestructionEntry> _entries;
};

} // namespace Corvane::Saves
