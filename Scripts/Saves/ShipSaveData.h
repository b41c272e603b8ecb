#pragma once

#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/StatsSystem/Data/StatType.h"

#include <string>

namespace Corvane::Saves {

class RecordFields;

/// One ship that the player owns. Whoever changes it saves the ShipsSave.
struct ShipSaveData {
    struct StatsData {
        StatsSystem::Data::StatType type{};
        int level = 0;

        void DeclareFields(RecordFields& fields);
    };

    struct EquipmentData {
        std::string guid;   ///< Of an item of the WeaponsSave.
        std::string slotID; ///< The mount that it sits in.

        void DeclareFields(RecordFields& fields);
    };

    std::string id;   ///< The model's.
    std::string guid; ///< This ship's own.
    EntryList<StatsData> stats;
    EntryList<EquipmentData> equipment;

    int GetStatLevel(StatsSystem::Data::StatType type) const;
    void SetStatLevel(StatsSystem::Data::StatType type, int level);
    void IncrementStatLevel(StatsSystem::Data::StatType type) { SetStatLevel(type, GetStatLevel(type) + 1); }

    /// Takes the other's GUID and shares its entries; the model stays.
    void Clone(const ShipSaveData& other);

    void DeclareFields(RecordFields& fields);
};

} // namespace Corvane::Saves
